/*
 * Builds three small development scenes in code and makes them reachable from the debug console.
 * RegisterTestScenes hands the engine one builder per scene name and adds a console action that
 * loads the scene by that name. The builders share helpers for models, world labels and a canvas
 * with a button back to the main menu. Behaviour such as cycling weapons or spawning dummies lives
 * in the components they attach.
 */
#include "devtools/test_scenes.h"

#include <cmath>
#include <numbers>
#include <string>

#include "battle/battle_settings.h"
#include "battle/fellow_guardian.h"
#include "battle/level_builder.h"
#include "battle/patrol_builder.h"
#include "battle/patrol_layout.h"
#include "battle/weapon_store_data_list.h"
#include "devtools/dev_scenes/test.h"
#include "devtools/dev_scenes/test_dolly_point.h"
#include "devtools/dev_scenes/test_enemy.h"
#include "devtools/dev_scenes/test_mono_beh.h"
#include "devtools/dev_scenes/test_spawner_manager.h"
#include "engine/anim/renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/debug_console.h"
#include "engine/storage/assets.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/core/developer_switch.h"
#include "framework/flow/game_manager.h"
#include "scenes/main_menu_scene.h"

namespace devtools {
namespace {

using engine::GameObject;
using engine::Vector3;
namespace build = engine::ui::build;

constexpr const char* kWeaponListAsset = "weapons/weapon_store_data_list";

// Goes through the game manager when there is one; otherwise it loads directly through the engine,
// so the buttons also work without a manager.
void LoadScene(const std::string& name) {
  if (framework::GameManager* gm = framework::GameManager::Instance())
    gm->LoadSelectedScene(name);
  else
    engine::Engine::Current().LoadSceneAsync(name);
}

// The screen of a test scene: its title and a way back to the menu.
GameObject& TestCanvas(engine::Scene& scene, const std::string& title) {
  GameObject& canvas = scene.CreateObject("TestCanvas");
  canvas.AddComponent<engine::ui::Canvas>()->SetReferenceResolution({1080, 1920});
  build::Label(canvas, "Title", title, {0.5f, 1}, {0, -120}, {900, 100}, 56);
  build::TextButton(canvas, "Back", "button_menu", "Menu", {1, 0}, {-140, 110}, {220, 110})
      .onClick.AddListener([] { LoadScene(scenes::kMainMenuScene); });
  return canvas;
}

// The position is relative to the parent, so a model moves with the object that carries it.
GameObject& Model(GameObject& parent, const std::string& name, const std::string& mesh, Vector3 at) {
  GameObject& o = parent.CreateChild(name);
  o.transform().SetLocalPosition(at);
  o.AddComponent<engine::MeshRenderer>()->mesh = mesh;
  return o;
}

// The text hangs under a scene object instead of a canvas, hence a size of 3 where the canvas
// title uses 56. It takes no raycasts, so it cannot catch presses.
void WorldLabel(GameObject& parent, const std::string& text, Vector3 at) {
  GameObject& o = parent.CreateChild("Label");
  o.transform().SetLocalPosition(at);
  auto* t = o.AddComponent<engine::ui::Text>();
  t->SetText(text);
  t->SetFontSize(3);
  t->SetRaycastTarget(false);
}

}  // namespace

void BuildTestWeaponsScene(engine::Scene& scene) {
  GameObject& root = scene.CreateObject("WeaponTest");
  auto* test = root.AddComponent<Test>();
  // One model per weapon of the list, the first shown.
  if (auto list = scene.engine().assets().Load<battle::WeaponStoreDataList>(kWeaponListAsset)) {
    for (const auto& weapon : list->WeaponStoreDatas) {
      // Empty entries are skipped, so an index in test->weaponList may differ from the one in the
      // asset.
      if (!weapon) continue;
      // A weapon with no mesh of its own gets the generic "weapon" mesh and can still be told
      // apart by its label.
      GameObject& model = Model(root, weapon->weaponName, weapon->weaponMesh.empty() ? "weapon" : weapon->weaponMesh,
                                {0, 1, 0});
      WorldLabel(model, weapon->weaponName, {0, 2, 0});
      // Must run before the model is appended: the list is empty only for the first usable weapon,
      // so that one alone starts active.
      model.SetActive(test->weaponList.empty());
      test->weaponList.emplace_back(&model);
    }
  } else {
    engine::log::Warning("test scene: no weapon list; nothing to cycle");
  }
  battle::BuildFloatingTexts(root, *battle::LoadBattleSettings(root));
  root.AddComponent<TestMonoBeh>();

  GameObject& canvas = TestCanvas(scene, "Weapons and floating numbers");
  // The button listeners hold this reference and check it on each press, instead of keeping a raw
  // pointer to the component.
  engine::Ref<Test> ref(test);
  build::TextButton(canvas, "NextWeapon", "button_green", "Next weapon", {0.5f, 0}, {-230, 280}, {420, 130})
      .onClick.AddListener([ref] {
        if (Test* t = ref.Get()) t->ChangeNextWeapon();
      });
  build::TextButton(canvas, "FloatingNumber", "button_green", "Floating number", {0.5f, 0}, {230, 280}, {420, 130})
      .onClick.AddListener([ref] {
        if (Test* t = ref.Get()) t->TestMat();
      });
}

void BuildTestDollyPointScene(engine::Scene& scene) {
  const battle::PatrolLayout camp = battle::LoadPatrolLayout(scene.engine());
  battle::PatrolObjects patrol;
  battle::BuildPlayer(scene, patrol);
  battle::BuildPatrol(scene, camp, patrol);
  // A marker halfway between each pair of waypoints; each prints its path position on start.
  GameObject& points = scene.CreateObject("DollyPoints");
  const std::size_t n = camp.waypoints.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The modulo closes the loop: with 4 waypoints, marker 3 lies between waypoints 3 and 0. With
    // no waypoints the body does not run, so there is no modulo by zero.
    const Vector3 at = (camp.waypoints[i] + camp.waypoints[(i + 1) % n]) * 0.5f;
    GameObject& marker = Model(points, "DollyPoint" + std::to_string(i), "spike", at);
    marker.AddComponent<TestDollyPoint>();
  }
  TestCanvas(scene, "Path positions (console)");
}

void BuildTestSpawnerScene(engine::Scene& scene) {
  GameObject& root = scene.CreateObject("TestSpawner");
  auto* spawner = root.AddComponent<TestSpawnerManager>();
  // A solid sphere, unlike the dummies' triggers. Its radius of 1.5 stays well inside the guardian
  // ring at 6.
  root.AddComponent<engine::SphereCollider>()->radius = 1.5f;
  root.AddComponent<engine::Rigidbody>()->isKinematic = true;
  Model(root, "Post", "trap", {});
  // Stored as a recipe that fills in a given object. It captures nothing, so it does not depend on
  // this function's locals.
  spawner->enemyTemplate = [](GameObject& o) {
    o.AddComponent<TestEnemy>();
    auto* trigger = o.AddComponent<engine::SphereCollider>();
    // A trigger reports contact without pushing, so dummies can reach a guardian or the spawner
    // and react in their own code.
    trigger->isTrigger = true;
    trigger->center = {0, 0.8f, 0};
    o.AddComponent<engine::Rigidbody>()->isKinematic = true;
    Model(o, "Model", "grunt", {});
  };
  // A ring of standing guardians between the spawn ring and the spawner: dummies that walk
  // into one shrink away, the others stop at the spawner.
  GameObject& ring = scene.CreateObject("Guardians");
  constexpr int kGuardians = 8;
  // Eight guardians on a radius of 6 stand about 4.6 apart. With spheres of radius 1 that leaves
  // gaps of about 2.6, through which some dummies reach the spawner while others hit a guardian.
  constexpr float kRingRadius = 6;
  for (int i = 0; i < kGuardians; ++i) {
    // Equal steps around the circle: i = 0 gives (6, 0, 0) and i = 2, a quarter turn, gives (0, 0,
    // 6).
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kGuardians;
    GameObject& g = ring.CreateChild("Guardian" + std::to_string(i));
    g.transform().SetPosition({std::cos(a) * kRingRadius, 0, std::sin(a) * kRingRadius});
    g.AddComponent<battle::FellowGuardian>();
    auto* shape = g.AddComponent<engine::SphereCollider>();
    shape->radius = 1;
    shape->center = {0, 0.6f, 0};
    g.AddComponent<engine::Rigidbody>()->isKinematic = true;
    Model(g, "Model", "guardian_fellow", {});
  }
  TestCanvas(scene, "Spawner and dummies");
}

void RegisterTestScenes(engine::Engine& engine) {
  // Returns before both steps, so without the switch the scenes have neither a registration nor a
  // console entry.
  if (!framework::DeveloperSwitch::On()) return;
  engine.RegisterScene(kTestWeaponsScene, BuildTestWeaponsScene);
  engine.RegisterScene(kTestDollyPointScene, BuildTestDollyPointScene);
  engine.RegisterScene(kTestSpawnerScene, BuildTestSpawnerScene);
  auto& console = engine::platform::DebugConsole::Of(engine);
  // A new scene needs both a registration above and an entry in kTestScenes, or its button would
  // load an unregistered name. The action may keep the bare pointer because the names are string
  // literals, which live as long as the program.
  for (const char* name : kTestScenes) console.AddAction(kTestScenesCategory, name, [name] { LoadScene(name); });
}

}  // namespace devtools
