/*
 * Reads the camp layout from JSON on top of the defaults in the structs, so a file needs to name
 * only the values it changes. Small readers check the shape of vectors, colours and gradients
 * before anything is stored; a malformed value is logged and either keeps its default or is left
 * out of its list. LoadPatrolLayout then checks the result as a whole and puts in a generated ring
 * when there are too few waypoints to walk.
 */
#include "battle/patrol_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "engine/storage/json_bind.h"

namespace battle {

namespace {

using nlohmann::json;

// Returns null both for a missing key and for a value that isn't an object, so callers can chain
// lookups without type checks. The pointer refers into j and lasts no longer than j does.
const json* Member(const json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

// The length must match exactly. On failure, out may be partly written: [1, 2, "x"] stores two
// numbers and then returns false. Callers therefore read into a local buffer and copy it only on
// success.
bool ReadNumbers(const json& j, float* out, std::size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

void GetVector(const json& j, const char* key, engine::Vector3& v) {
  const json* m = Member(j, key);
  if (!m) return;
  float f[3];
  if (ReadNumbers(*m, f, 3))
    v = {f[0], f[1], f[2]};
  else
    engine::log::Warning(std::string("camp: '") + key + "' is not [x, y, z]; default kept");
}

bool ReadColor(const json& j, engine::Color& c) {
  float f[4];
  if (!ReadNumbers(j, f, 4)) return false;
  c = {f[0], f[1], f[2], f[3]};
  return true;
}

void GetBytes(const json& j, const char* key, std::array<std::uint8_t, 4>& out) {
  const json* m = Member(j, key);
  if (!m) return;
  float f[4];
  if (!ReadNumbers(*m, f, 4)) {
    engine::log::Warning(std::string("camp: '") + key + "' is not [r, g, b, a] in 0..255; default kept");
    return;
  }
  // Values are rounded and then clamped before the narrowing cast, which would otherwise wrap: 300
  // becomes 255, -4 becomes 0 and 127.6 becomes 128.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(std::clamp(std::lround(f[i]), 0L, 255L));
}

// A gradient authored as colours evenly spaced over 0..1.
bool ReadGradient(const json& j, engine::Gradient& g) {
  if (!j.is_array() || j.empty()) return false;
  // Keys are gathered in local lists and handed over only at the end, so one bad colour rejects
  // the whole gradient and leaves g unchanged.
  std::vector<engine::GradientColorKey> colours;
  std::vector<engine::GradientAlphaKey> alphas;
  for (std::size_t i = 0; i < j.size(); ++i) {
    engine::Color c;
    if (!ReadColor(j[i], c)) return false;
    // Three colours get the times 0, 0.5 and 1. A single colour is given time 0 directly, since
    // the division would be 0 by 0.
    const float t = j.size() == 1 ? 0.f : static_cast<float>(i) / static_cast<float>(j.size() - 1);
    colours.push_back({c, t});
    alphas.push_back({c.a, t});
  }
  g.SetKeys(std::move(colours), std::move(alphas));
  return true;
}

void from_json(const json& j, CampMovement& m) {
  // The direction may be written as its name or as 1 or -1. Anything else keeps the default.
  if (const json* r = Member(j, "rotateTurn")) {
    if (*r == "Clockwise" || *r == 1) m.rotateTurn = RotateTurn::Clockwise;
    else if (*r == "CounterClockWise" || *r == -1) m.rotateTurn = RotateTurn::CounterClockWise;
    else engine::log::Warning("camp: unknown rotateTurn " + r->dump() + "; default kept");
  }
  engine::GetIf(j, "tapIncrease", m.tapIncrease);
  engine::GetIf(j, "speedIndicator", m.speedIndicator);
  engine::GetIf(j, "speedAccelerationDecrease", m.speedAccelerationDecrease);
  engine::GetIf(j, "guardSpeedIncrementalRange", m.guardSpeedIncrementalRange);
  engine::GetIf(j, "guardSpeed", m.guardSpeed);
  if (const json* c = Member(j, "speedCurve")) engine::from_json(*c, m.speedCurve);
  engine::GetIf(j, "changeCurve", m.changeCurve);
  engine::GetIf(j, "mergeCurve", m.mergeCurve);
}

void from_json(const json& j, CampPatrol& p) {
  engine::GetIf(j, "pitStopDistance", p.pitStopDistance);
  engine::GetIf(j, "addingDuration", p.addingDuration);
  engine::GetIf(j, "jumpDuration", p.jumpDuration);
  engine::GetIf(j, "patrolCapacity", p.patrolCapacity);
  if (const json* list = Member(j, "trailRendererColors"); list && list->is_array()) {
    // An array in the file replaces the list rather than adding to it. Bad entries are dropped, so
    // later colours move up an index.
    p.trailRendererColors.clear();
    for (const json& e : *list) {
      engine::Gradient g;
      if (ReadGradient(e, g)) p.trailRendererColors.push_back(g);
      else engine::log::Warning("camp: a trail colour is not a list of [r, g, b, a]; skipped");
    }
  }
}

void from_json(const json& j, CampGuardians& g) {
  engine::GetIf(j, "heroBaseScale", g.heroBaseScale);
  engine::GetIf(j, "damageMultiplierList", g.damageMultiplierList);
  GetVector(j, "weaponHolder", g.weaponHolder);
}

void from_json(const json& j, CampWeapon& w) {
  engine::GetIf(j, "hitRadius", w.hitRadius);
  engine::GetIf(j, "hitLength", w.hitLength);
  GetBytes(j, "damageColor", w.damageColor);
  GetBytes(j, "critDamageColor", w.critDamageColor);
  engine::GetIf(j, "levelScale", w.levelScale);
  engine::GetIf(j, "defaultWeapon", w.defaultWeapon);
}

// A ring of 16 points round the origin, 8 by 7 units.
std::vector<engine::Vector3> BuiltInRing() {
  std::vector<engine::Vector3> ring;
  for (int i = 0; i < 16; ++i) {
    const float a = 2 * engine::kPi * static_cast<float>(i) / 16.f;
    // Point 0 is (0, 0, -7) and point 4, a quarter turn on, is (8, 0, 0). The start isn't repeated
    // at the end, because the path built from these points is looped.
    ring.push_back({8.f * std::sin(a), 0, -7.f * std::cos(a)});
  }
  return ring;
}

}  // namespace

void from_json(const json& j, PatrolLayout& c) {
  if (const json* path = Member(j, "path"))
    if (const json* wps = Member(*path, "waypoints"); wps && wps->is_array()) {
      // Cleared only once an array is found, so a missing or mistyped path leaves the existing
      // waypoints alone.
      c.waypoints.clear();
      for (const json& p : *wps) {
        float f[3];
        if (ReadNumbers(p, f, 3)) c.waypoints.push_back({f[0], f[1], f[2]});
        else engine::log::Warning("camp: a waypoint is not [x, y, z]; skipped");
      }
    }
  GetVector(j, "pitStop", c.pitStop);
  GetVector(j, "walkingPoint", c.walkingPoint);
  GetVector(j, "spawnPoint", c.spawnPoint);
  if (const json* m = Member(j, "movement")) from_json(*m, c.movement);
  if (const json* m = Member(j, "patrol")) from_json(*m, c.patrol);
  if (const json* m = Member(j, "guardians")) from_json(*m, c.guardians);
  if (const json* m = Member(j, "weapon")) from_json(*m, c.weapon);
}

PatrolLayout LoadPatrolLayout(engine::Engine& engine, const std::string& asset) {
  std::shared_ptr<PatrolLayout> loaded = engine.assets().Load<PatrolLayout>(asset);
  PatrolLayout layout = loaded ? *loaded : PatrolLayout{};
  // This also catches an asset that didn't load, because a default layout has no waypoints.
  // Skipped entries count too: four waypoints of which two are malformed leave 2, and the ring is
  // used.
  if (layout.waypoints.size() < 3) {
    if (loaded)
      engine.assets().Unusable(asset, "has no usable path (fewer than 3 waypoints); the built-in ring stands in");
    else
      engine::log::Error("camp: '" + asset + "' cannot be used; the built-in ring stands in");
    layout.waypoints = BuiltInRing();
    layout.pitStop = layout.waypoints.front();
  }
  return layout;
}

}  // namespace battle
