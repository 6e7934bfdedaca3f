/*
 * Turns the looks JSON into a LookBook and answers the renderer's questions about it. Reading
 * starts from a book that already holds its defaults and overwrites a colour or vector only once
 * the whole array has proved readable, so one bad entry costs a warning and not the book. Names
 * that need a fallback are resolved at lookup: meshes to the default mesh, sprites to a starred
 * name, materials through the rules of their shader. Load hands out the book kept by the engine's
 * assets, or a default-built one.
 */
#include "engine/render/look_book.h"

#include <nlohmann/json.hpp>

#include "engine/anim/material.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "engine/storage/json_bind.h"

namespace engine::render {

namespace {

using nlohmann::json;

// Demands exactly `n` numbers. A wrong length returns before `out` is touched, but a wrong element
// leaves the earlier ones written, so callers must use `out` only after a true result.
bool ReadFloats(const json& j, float* out, std::size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

// Colours are [r, g, b] or [r, g, b, a] in 0..1.
bool ReadColor(const json& j, Color& c) {
  // The alpha of 1 set here survives the three-number form: [0.2, 0.4, 0.6] fails the first call
  // on its length, fills f[0] to f[2] in the second and gives an opaque colour.
  float f[4] = {0, 0, 0, 1};
  if (!(ReadFloats(j, f, 4) || ReadFloats(j, f, 3))) return false;
  c = {f[0], f[1], f[2], f[3]};
  return true;
}

// An absent key is no error: `c` keeps what the caller put there, which is how the defaults of the
// structs come through. `where` only serves the warning.
void GetColor(const json& j, const char* key, Color& c, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (!ReadColor(*it, c)) log::Warning("looks: " + where + "." + key + " is not [r, g, b(, a)] in 0..1; default kept");
}

void GetVector(const json& j, const char* key, Vector3& v, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return;
  float f[3];
  if (ReadFloats(*it, f, 3)) v = {f[0], f[1], f[2]};
  else log::Warning("looks: " + where + "." + key + " is not [x, y, z]; default kept");
}

// Returns a usable look whatever it is given. For a value that is no object that is the default
// MeshLook, which from_json still stores under the name, so Mesh() then finds this grey box and
// not `defaultMesh`.
MeshLook ReadMesh(const json& j, const std::string& where) {
  MeshLook m;
  if (!j.is_object()) {
    log::Warning("looks: " + where + " is not an object; a grey box stands in");
    return m;
  }
  std::string shape;
  GetIf(j, "shape", shape);
  if (shape == "box" || shape.empty()) m.shape = Shape::Box;
  else if (shape == "cylinder") m.shape = Shape::Cylinder;
  else if (shape == "sphere") m.shape = Shape::Sphere;
  else if (shape == "cone") m.shape = Shape::Cone;
  else log::Warning("looks: " + where + " has an unknown shape '" + shape + "'; a box stands in");
  GetVector(j, "size", m.size, where);
  GetVector(j, "center", m.center, where);
  GetIf(j, "fitBox", m.fitBox);
  GetColor(j, "color", m.color, where);
  if (auto it = j.find("blendShapes"); it != j.end() && it->is_object())
    for (auto& [name, v] : it->items()) {
      // Uninitialised on purpose of use: the three floats are read only after ReadFloats has
      // filled them all.
      float f[3];
      if (ReadFloats(v, f, 3)) m.blendShapes[name] = {f[0], f[1], f[2]};
      else log::Warning("looks: " + where + ".blendShapes." + name + " is not [x, y, z]; skipped");
    }
  return m;
}

// Calls `fn(name, value)` for the members of the object under `key`; an absent key calls nothing.
// The values may be of any kind, so `fn` has to check them itself.
template <class Fn>
void EachMember(const json& j, const char* key, Fn&& fn) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_object()) {
    log::Warning(std::string("looks: ") + key + " is not an object; skipped");
    return;
  }
  for (auto& [name, v] : it->items()) fn(name, v);
}

}  // namespace

// Throws only when the root is no object, since nothing could be read from it then. Members absent
// from the JSON leave `b` as it came in.
void from_json(const json& j, LookBook& b) {
  if (!j.is_object()) throw std::runtime_error("not an object");
  GetColor(j, "background", b.background, "looks");
  if (auto it = j.find("view"); it != j.end() && it->is_object()) {
    GetVector(*it, "position", b.view.position, "view");
    GetVector(*it, "lookAt", b.view.lookAt, "view");
    GetIf(*it, "fieldOfView", b.view.fieldOfView);
  }
  EachMember(j, "meshes", [&](const std::string& name, const json& v) { b.meshes[name] = ReadMesh(v, "meshes." + name); });
  if (auto it = j.find("defaultMesh"); it != j.end()) b.defaultMesh = ReadMesh(*it, "defaultMesh");
  EachMember(j, "shaders", [&](const std::string& name, const json& v) {
    ShaderLook s;
    if (v.is_object()) {
      GetIf(v, "color", s.colorProperty);
      Color base;
      if (auto it = v.find("base"); it != v.end()) {
        // `base` stays unset after a bad colour, so MaterialColor goes on to its caller's fallback
        // and does not paint a made-up colour.
        if (ReadColor(*it, base)) s.base = base;
        else log::Warning("looks: shaders." + name + ".base is not a colour; skipped");
      }
      GetIf(v, "towardProperty", s.towardProperty);
      GetColor(v, "toward", s.toward, "shaders." + name);
      GetIf(v, "dissolve", s.dissolveProperty);
    }
    b.shaders[name] = s;
  });
  EachMember(j, "sprites", [&](const std::string& name, const json& v) {
    SpriteLook s;
    if (v.is_object()) {
      GetColor(v, "color", s.color, "sprites." + name);
      GetIf(v, "label", s.label);
      GetIf(v, "hole", s.hole);
    } else if (!ReadColor(v, s.color)) {
      log::Warning("looks: sprites." + name + " is neither a colour nor an object; white used");
    }
    b.sprites[name] = s;
  });
  EachMember(j, "paths", [&](const std::string& name, const json& v) {
    PathLook p;
    if (v.is_object()) {
      GetColor(v, "color", p.color, "paths." + name);
      GetIf(v, "width", p.width);
    }
    b.paths[name] = p;
  });
  EachMember(j, "particles", [&](const std::string& name, const json& v) {
    ParticleLook p;
    p.color = b.defaultParticle;
    if (v.is_object()) {
      GetColor(v, "color", p.color, "particles." + name);
      GetIf(v, "fitBox", p.fitBox);
    } else if (!ReadColor(v, p.color)) {
      log::Warning("looks: particles." + name + " is not a colour; default used");
    }
    b.particles[name] = p;
  });
  GetColor(j, "defaultParticle", b.defaultParticle, "looks");
  GetIf(j, "particleSize", b.particleSize);
  GetIf(j, "trailWidthScale", b.trailWidthScale);
  GetIf(j, "worldTextUnitsPerPoint", b.worldTextUnitsPerPoint);
}

const MeshLook& LookBook::Mesh(std::string_view name) const {
  auto it = meshes.find(name);
  return it == meshes.end() ? defaultMesh : it->second;
}

// An exact name beats a starred one. The pointer leads into the `sprites` map, so it holds only as
// long as the entry does; null means that no name fits.
const SpriteLook* LookBook::Sprite(std::string_view name) const {
  auto it = sprites.find(name);
  if (it != sprites.end()) return &it->second;
  // "map_level_*" stands for every name that begins "map_level_"; the longest such start wins.
  const SpriteLook* best = nullptr;
  std::size_t bestLength = 0;
  // For "map_level_3", "map_level_*" matches with 10 characters and beats "map_*" with 4. A lone
  // "*" matches with 0 and so serves as the last resort.
  for (const auto& [key, look] : sprites)
    if (!key.empty() && key.back() == '*' && key.size() - 1 >= bestLength &&
        name.substr(0, key.size() - 1) == std::string_view(key).substr(0, key.size() - 1)) {
      best = &look;
      bestLength = key.size() - 1;
    }
  return best;
}

// Picks a starting colour first (the material's own property, then the shader's base, then
// `fallback`), pulls it toward `toward`, and fades it last, so the fade also acts on the alpha the
// pull produced.
Color LookBook::MaterialColor(const Material* m, Color fallback) const {
  if (!m) return fallback;
  auto it = shaders.find(m->shader());
  if (it == shaders.end()) return m->HasColor("_Color") ? m->color() : fallback;
  const ShaderLook& s = it->second;
  Color c = fallback;
  if (!s.colorProperty.empty() && m->HasColor(s.colorProperty)) c = m->GetColor(s.colorProperty);
  else if (s.base) c = *s.base;
  if (!s.towardProperty.empty()) c = Color::Lerp(c, s.toward, m->GetFloat(s.towardProperty));
  // Dissolve scales the alpha: 0.8 at a dissolve of 0.25 becomes 0.6, and at 1 or more it becomes
  // 0.
  if (!s.dissolveProperty.empty()) c.a *= 1 - math::Clamp01(m->GetFloat(s.dissolveProperty));
  return c;
}

std::shared_ptr<const LookBook> LookBook::Load(Engine& engine) {
  if (auto book = engine.assets().Load<LookBook>(kAsset)) return book;
  log::Warning(std::string("render: no looks asset '") + kAsset + "'; every mesh is a grey box");
  auto fallback = std::make_shared<LookBook>();
  // The default-built book goes into the assets under the name that was asked for above.
  engine.assets().Put<LookBook>(kAsset, fallback);
  return fallback;
}

}  // namespace engine::render
