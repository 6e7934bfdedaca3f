#pragma once
// How the renderer shows what the engine holds: a shape per mesh name, colour rules per shader,
// a colour and a label per sprite name, the camera view used when a scene has no main camera,
// and the colours of paths and particle effects. Read from the data asset "render/looks".
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Engine;
class Material;
}  // namespace engine

namespace engine::render {

enum class Shape { Box, Cylinder, Sphere, Cone };

struct MeshLook {
  Shape shape = Shape::Box;
  Vector3 size{1, 1, 1};   // local extent before the object's scale
  Vector3 center{0, 0, 0};  // local offset of the shape's centre
  bool fitBox = false;      // take size and centre from a box collider on the object or its parent
  Color color{0.7f, 0.7f, 0.7f, 1};
  // The shape's scale at a blend-shape weight of 100, per blend-shape name.
  std::map<std::string, Vector3, std::less<>> blendShapes;
};

// The colour a shader shows: a fixed base or a colour property, pulled toward another colour
// by a float property (0..1), and faded by a dissolve property (1 is gone).
struct ShaderLook {
  std::string colorProperty = "_Color";  // empty: `base` only
  std::optional<Color> base;             // used when the material has no such colour
  std::string towardProperty;
  Color toward = Color::white();
  std::string dissolveProperty;
};

struct SpriteLook {
  Color color = Color::white();
  std::string label;  // drawn over the sprite's rectangle (icons stand in as short words)
  // A spotlight's window: not drawn, it cuts its rectangle out of the pictures drawn before it
  // under the same parent (the guidance's darkness shows what it points at).
  bool hole = false;
};

struct ViewLook {
  Vector3 position{0, 22, -15};
  Vector3 lookAt{0, 0, 0};
  float fieldOfView = 60;
};

struct PathLook {
  Color color{0.55f, 0.45f, 0.3f, 1};
  float width = 1;
};

// A playing effect: a puff of colour, or a see-through box over the box collider of its
// object or parent (a wall of flames).
struct ParticleLook {
  Color color{1, 1, 1, 0.6f};
  bool fitBox = false;
};

struct LookBook {
  Color background{0.33f, 0.52f, 0.3f, 1};
  ViewLook view;
  std::map<std::string, MeshLook, std::less<>> meshes;
  MeshLook defaultMesh;
  std::map<std::string, ShaderLook, std::less<>> shaders;
  std::map<std::string, SpriteLook, std::less<>> sprites;  // a name ending in '*' covers a prefix
  std::map<std::string, PathLook, std::less<>> paths;       // by the path object's name
  std::map<std::string, ParticleLook, std::less<>> particles;  // by the effect object's name
  Color defaultParticle{1, 1, 1, 0.6f};
  float particleSize = 0.8f;          // world units across an effect's puff
  float trailWidthScale = 0.3f;       // a trail's drawn width per unit of its width
  float worldTextUnitsPerPoint = 0.1f;  // a text outside any canvas: world height per font point

  const MeshLook& Mesh(std::string_view name) const;
  const SpriteLook* Sprite(std::string_view name) const;
  // The colour a material shows; `fallback` when the shader has no look and no "_Color".
  Color MaterialColor(const Material* material, Color fallback) const;

  static constexpr const char* kAsset = "render/looks";
  // The engine's looks asset, or built-in looks (logged) when it cannot be read.
  static std::shared_ptr<const LookBook> Load(Engine& engine);
};

// Reads what it can; a member of the wrong kind is logged and keeps its default.
void from_json(const nlohmann::json& j, LookBook& book);

}  // namespace engine::render
