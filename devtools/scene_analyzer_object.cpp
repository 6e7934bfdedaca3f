/*
 * Searches the loaded objects for heavy or shared rendering data and returns the game objects that
 * match. Each search first passes the developer-switch check, then walks the renderers or mesh
 * filters, inactive ones included.
 */
#include "devtools/scene_analyzer_object.h"

#include <algorithm>

#include "engine/anim/mesh_filter.h"
#include "engine/anim/renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/core/developer_switch.h"

namespace devtools {
namespace {

// Logs on each refused call, so an empty result caused by the switch can be told from a search
// with no match.
bool Allowed() {
  if (framework::DeveloperSwitch::On()) return true;
  engine::log::Warning("The scene analyser needs the --debug switch");
  return false;
}

}  // namespace

std::vector<engine::GameObject*> SceneAnalyzerObject::FindMaterialMoreThan(int materialLimit) const {
  std::vector<engine::GameObject*> out;
  if (!Allowed()) return out;
  // The size is compared as a signed number: against an unsigned size, a limit of -1 would turn
  // huge and match nothing instead of every renderer.
  for (engine::Renderer* r : engine().FindObjectsOfType<engine::Renderer>(true))
    if (static_cast<long long>(r->sharedMaterials().size()) > materialLimit) out.push_back(&r->gameObject());
  return out;
}

std::vector<engine::GameObject*> SceneAnalyzerObject::FindVertexMoreThan(int vertexLimit) const {
  std::vector<engine::GameObject*> out;
  if (!Allowed()) return out;
  // Filters without a shared mesh are skipped, whatever the limit.
  for (engine::MeshFilter* f : engine().FindObjectsOfType<engine::MeshFilter>(true))
    if (f->sharedMesh && f->sharedMesh->vertexCount > vertexLimit) out.push_back(&f->gameObject());
  return out;
}

std::vector<engine::GameObject*> SceneAnalyzerObject::FindObjectsWithMaterial(const engine::MaterialPtr& material) const {
  std::vector<engine::GameObject*> out;
  // A null material gives an empty result; it does not search for empty material slots.
  if (!Allowed() || !material) return out;
  for (engine::Renderer* r : engine().FindObjectsOfType<engine::Renderer>(true)) {
    const auto& shared = r->sharedMaterials();
    if (std::find(shared.begin(), shared.end(), material) == shared.end()) continue;
    // An object with two matching renderers would otherwise be listed twice.
    if (std::find(out.begin(), out.end(), &r->gameObject()) == out.end()) out.push_back(&r->gameObject());
  }
  return out;
}

}  // namespace devtools
