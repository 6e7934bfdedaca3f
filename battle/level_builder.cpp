/*
 * Builds a level's camp under one root object: pools, camera, tent, fences, spawner, item drop,
 * floating numbers and effect templates. The BuildCamp overloads lead from a level number to an
 * asset name to loaded data, and the last one does the building. Its order matters: the tent comes
 * before the spawner that targets it, and fences and effect templates come before the fire walls
 * get their fire. Settings that can't be loaded give way to built-in ones, and an unreadable level
 * to level 1 and then to default data, each with a logged error.
 */
#include "battle/level_builder.h"

#include <cmath>
#include <string>

#include "battle/battle_settings.h"
#include "battle/effect_templates.h"
#include "battle/enemy_catalog.h"
#include "battle/fence.h"
#include "battle/fire.h"
#include "battle/floating_text.h"
#include "battle/floating_text_manager.h"
#include "battle/floating_text_pooler.h"
#include "battle/gold.h"
#include "battle/item_drop.h"
#include "battle/level_data.h"
#include "battle/skills/fire_wall.h"
#include "battle/spawn_manager.h"
#include "battle/spawn_timer.h"
#include "battle/tent.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/renderer.h"
#include "engine/anim/skinned_mesh_renderer.h"
#include "engine/anim/sprite_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/path/camera.h"
#include "engine/path/camera_brain.h"
#include "engine/path/smooth_path.h"
#include "engine/path/virtual_camera.h"
#include "engine/physics/box_collider.h"
#include "engine/storage/assets.h"
#include "engine/ui/text.h"
#include "framework/core/developer_tools.h"
#include "framework/effects/particle_call_back.h"
#include "framework/pooling/particle_pool.h"
#include "framework/pooling/particle_pooler.h"

namespace battle {

namespace {

// Returns a builder and creates nothing yet. The values are captured by copy, because the pools
// keep the builder and run it after these arguments are gone.
engine::Prefab ParticleTemplate(std::string tag, bool loop, float duration, bool callBack) {
  return [tag, loop, duration, callBack](engine::GameObject& o) {
    auto* ps = o.AddComponent<engine::ParticleSystem>();
    ps->main.loop = loop;
    ps->main.duration = duration;
    ps->main.playOnAwake = false;
    if (callBack) {
      auto* cb = o.AddComponent<framework::ParticleCallBack>();
      cb->particle = ps;
      cb->particleTag = tag;
    }
  };
}

// Unlike ParticleTemplate, this makes the particle system at once, on a new child that belongs to
// the parent. It does not play on waking, so someone has to start it.
engine::ParticleSystem* AddParticleChild(engine::GameObject& parent, const char* name, bool loop, float duration) {
  engine::GameObject& o = parent.CreateChild(name);
  auto* ps = o.AddComponent<engine::ParticleSystem>();
  ps->main.loop = loop;
  ps->main.duration = duration;
  ps->main.playOnAwake = false;
  return ps;
}

// Looping status effects go to ParticlePool and one-shot bursts to ParticlePooler. The tags are
// lookup keys: Freeze, for one, sets its particleTag to "FreezeEffect", so a renamed tag has to
// change on both sides.
void BuildPools(engine::GameObject& root) {
  engine::GameObject& poolObject = root.CreateChild("ParticlePool");
  auto* pool = poolObject.AddComponent<framework::ParticlePool>();
  for (const char* tag : {"FireEffect", "PoisonEffect", "FreezeEffect", "ShockEffect", "StunEffect"})
    pool->particles.push_back({tag, ParticleTemplate(tag, true, 1, false), 10, 200, false});

  engine::GameObject& poolerObject = root.CreateChild("ParticlePooler");
  auto* pooler = poolerObject.AddComponent<framework::ParticlePooler>();
  pooler->Pools.push_back({"TentUpgrade", ParticleTemplate("TentUpgrade", false, 1.5f, false), 3, true});
  pooler->Pools.push_back({"Dust", ParticleTemplate("Dust", false, 2, false), 2, true});
  pooler->Pools.push_back({"TentHeal", ParticleTemplate("TentHeal", false, 1.5f, false), 3, true});
}

Tent* BuildTent(engine::GameObject& camp, const CampLayout& layout) {
  engine::GameObject& o = camp.CreateChild("Tent");
  o.transform().SetPosition(layout.TentPosition);
  auto* tent = o.AddComponent<Tent>();
  engine::GameObject& model = o.CreateChild("TentModel");
  auto* mesh = model.AddComponent<engine::SkinnedMeshRenderer>();
  mesh->mesh = "tent";
  mesh->SetBlendShapes({"Crush"});
  auto* box = model.AddComponent<engine::BoxCollider>();
  box->size = {3, 2.5f, 3};
  // Half of the height of 2.5, so the box stands on the model's origin instead of being sunk into
  // the ground.
  box->center = {0, 1.25f, 0};
  tent->TentModel = &model;
  tent->SkinnedMeshRenderer = mesh;
  tent->blastParticle = AddParticleChild(o, "Blast", false, 1);
  tent->confetti = AddParticleChild(o, "Confetti", false, 3);
  engine::GameObject& label = o.CreateChild("IncomeText");
  auto* text = label.AddComponent<engine::ui::Text>();
  text->SetFontSize(4);
  // The label starts hidden; the tent gets a handle to it below.
  label.SetActive(false);
  tent->floatingText = &label;
  return tent;
}

// The fire wall along a fence: hidden until the fire-wall skill lights it; its zone reaches
// a little out in front of the fence, where the enemies stand.
void BuildFireWall(engine::GameObject& fence, float length, float height, float thickness) {
  engine::GameObject& o = fence.CreateChild("FireWall");
  o.AddComponent<FireWall>();
  auto* box = o.AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  // A fence 2 high and 0.5 thick gives a zone 3 high and 3 deep. The centre at 0.75 of the fence
  // height is half of the zone's height, so the zone starts at the ground.
  box->size = {length, height * 1.5f, thickness + 2.5f};
  // In the same example the zone runs from 2.5 outside the fence line to 0.5 inside it.
  box->center = {0, height * 0.75f, -1};  // outward: the fence faces the tent
  engine::GameObject& flames = o.CreateChild("Flames");
  auto* ps = flames.AddComponent<engine::ParticleSystem>();
  ps->main.loop = true;
  ps->main.playOnAwake = true;
  // The system plays as soon as the wall is switched on, but at rate 0 it emits nothing over time
  // until the rate is raised.
  ps->emission.rateOverTimeMultiplier = 0;
  o.SetActive(false);
}

// Each fire wall burns with its own copy of the level's fire effect, whose damage the skill
// sets, so the weapons' fire keeps its own.
void GiveFireWallsTheirFire(const std::vector<engine::Ref<Fence>>& fences, EffectTemplates& effects) {
  Fire* fire = effects.FireTemplate();
  // Without a fire template the walls stay as built, with no effect of their own.
  if (!fire) return;
  for (const auto& ref : fences) {
    Fence* fence = ref.Get();
    FireWall* wall = fence ? fence->FireWall() : nullptr;
    if (!wall) continue;
    engine::GameObject& holder = wall->gameObject().CreateChild("FireEffect");
    // Switched off before the copy is added, so the copy lands on an inactive object.
    holder.SetActive(false);
    // The cast is not checked at run time: it relies on the copy of a Fire being a Fire.
    wall->fireEffect = &static_cast<Fire&>(fire->CopyOnto(holder));
  }
}

std::vector<engine::Ref<Fence>> BuildFences(engine::GameObject& camp, const CampLayout& layout,
                                            const FenceSettings& settings) {
  std::vector<engine::Ref<Fence>> fences;
  // Fewer than three sides make no ring: zero would divide by zero, and two would ask for the
  // tangent of a right angle.
  const int n = std::max(3, layout.FenceCount);
  // The side of a regular polygon whose sides lie FenceRadius from the centre is 2 * r * tan(pi /
  // n); the extra tenth makes neighbours overlap at the corners. Radius 10 with 8 fences gives 20
  // * 0.414 * 1.1, about 9.1.
  const float length = 2 * layout.FenceRadius * std::tan(engine::kPi / static_cast<float>(n)) * 1.1f;
  // One material is shared by all the fences of the camp, so a value set on it directly shows on
  // every fence.
  auto material = std::make_shared<engine::Material>("Fence", "Fence");
  material->SetFloat(Fence::Lerp, 0);
  for (int i = 0; i < n; ++i) {
    // Fence 0 stands on the +x side; with four fences the next ones are at +z, -x and -z.
    float angle = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(n);
    engine::Vector3 out{std::cos(angle), 0, std::sin(angle)};
    engine::GameObject& o = camp.CreateChild("Fence_" + std::to_string(i));
    o.transform().SetPosition(layout.TentPosition + out * layout.FenceRadius);
    // Forward points at the tent. The fire wall's offset of -1 counts on this, and would move the
    // zone inwards if the fence were turned round.
    o.transform().SetRotation(engine::Quaternion::LookRotation(-out, engine::Vector3::up()));
    auto* fence = o.AddComponent<Fence>();
    fence->MaxEnemy = settings.MaxEnemy;
    fence->MaxColorRate = settings.MaxColorRate;
    fence->HitDuration = settings.HitDuration;
    auto* box = o.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {length, layout.FenceHeight, layout.FenceThickness};
    box->center = {0, layout.FenceHeight / 2, 0};
    engine::GameObject& meshObject = o.CreateChild("Mesh");
    auto* renderer = meshObject.AddComponent<engine::MeshRenderer>();
    renderer->mesh = "fence";
    renderer->SetSharedMaterial(material);
    fence->renderer = renderer;
    AddParticleChild(o, "HitParticle", false, 0.5f);
    BuildFireWall(o, length, layout.FenceHeight, layout.FenceThickness);
    fences.emplace_back(fence);
  }
  return fences;
}

// Makes the spawner and the places it uses: a grid of spawn points, a ring of trap spots, a slot
// point and a boomerang path. The fence list is not filled here; BuildCamp sets it afterwards.
SpawnManager* BuildSpawner(engine::GameObject& root, const LevelData& level, Tent* tent) {
  engine::GameObject& o = root.CreateChild("Spawner");
  engine::Vector3 centre = level.Camp.TentPosition;
  o.transform().SetPosition(centre);
  auto* timer = o.AddComponent<SpawnTimer>();
  auto* spawner = o.AddComponent<SpawnManager>();
  spawner->SpawnTimer = timer;
  spawner->WaveStatsSO = level.Waves;
  spawner->spawnRadius = level.SpawnRadius;
  if (tent) spawner->tentTarget = &tent->gameObject();

  const SpawnGridLayout& grid = level.SpawnGrid;
  // Negative counts become 0 and give no points. When the loops do run, the clamped counts equal
  // the grid's own, which the offsets below use.
  spawner->spawnPointColumns = std::max(0, grid.Columns);
  spawner->spawnPointRows = std::max(0, grid.Rows);
  engine::GameObject& points = o.CreateChild("SpawnPoints");
  // Points are stored row by row, so point (x, y) has the index y * columns + x.
  for (int y = 0; y < spawner->spawnPointRows; ++y)
    for (int x = 0; x < spawner->spawnPointColumns; ++x) {
      engine::GameObject& p = points.CreateChild("SpawnPoint_" + std::to_string(x) + "_" + std::to_string(y));
      // Centres the grid on the tent: with a spacing of 2, three columns lie at -2, 0 and 2, and
      // four at -3, -1, 1 and 3.
      p.transform().SetPosition(centre + engine::Vector3{(x - (grid.Columns - 1) / 2.f) * grid.Spacing, 0,
                                                         (y - (grid.Rows - 1) / 2.f) * grid.Spacing});
      spawner->spawnPoints.emplace_back(&p);
    }

  engine::GameObject& traps = o.CreateChild("TrapSpots");
  for (int i = 0; i < level.TrapSpots.Count; ++i) {
    // The half step turns the ring: four spots lie at 45, 135, 225 and 315 degrees, and with as
    // many spots as fences each lies between two fence centres. A count of 0 never reaches the
    // division, since the loop doesn't run.
    float angle = 2 * engine::kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(level.TrapSpots.Count);
    engine::GameObject& spot = traps.CreateChild("TrapSpot_" + std::to_string(i));
    spot.transform().SetPosition(centre + engine::Vector3{std::cos(angle), 0, std::sin(angle)} * level.TrapSpots.Radius);
    spawner->TrapTfList.emplace_back(&spot);
  }

  spawner->SlotSpawn = &o.CreateChild("SlotSpawn");
  engine::GameObject& boomerang = o.CreateChild("BoomerangSpawn");
  auto* path = boomerang.AddComponent<engine::SmoothPath>();
  std::vector<engine::Vector3> ring;
  // The boomerang's eight waypoints lie 45 degrees apart on a circle 5 units outside the fences.
  const float r = level.Camp.FenceRadius + 5;
  for (int i = 0; i < 8; ++i) {
    float angle = 2 * engine::kPi * static_cast<float>(i) / 8.f;
    ring.push_back({std::cos(angle) * r, 0.5f, std::sin(angle) * r});
  }
  path->SetWaypoints(std::move(ring));
  spawner->BoomerangSpawn = &boomerang;
  return spawner;
}

ItemDrop* BuildItemDrop(engine::GameObject& root, const BattleSettings& settings) {
  engine::GameObject& o = root.CreateChild("ItemDrop");
  auto* drop = o.AddComponent<ItemDrop>();
  drop->collectRange = settings.CollectRange;
  drop->collectDuration = settings.CollectDuration;
  drop->collectAnimationCurve = settings.CollectAnimationCurve;
  for (const GoldTierSettings& tier : settings.GoldTiers) {
    // Copied so that the template owns its values: it runs at each drop, when the settings passed
    // in here may no longer exist.
    std::string sprite = tier.Sprite;
    float scale = tier.Scale;
    // The order of the tiers in the settings doesn't matter, because ItemDrop sorts its list when
    // it starts.
    drop->goldSpriteList.push_back({tier.Value, [sprite, scale](engine::GameObject& g) {
                                      g.transform().SetLocalScale(engine::Vector3::one() * scale);
                                      g.AddComponent<Gold>();
                                      auto* r = g.AddComponent<engine::SpriteRenderer>();
                                      r->sprite = sprite;
                                    }});
  }
  return drop;
}

// Shared by the fixed camera and the debug rig, so the view is equally wide with and without the
// tools.
constexpr float kCampCameraFieldOfView = 56;

// With the developer tools the camp camera is driven by a framing camera of the rig, so the
// tools can move it. It starts where the fixed camera stands: framed on the point the camera
// looks at, from the camera's distance to it.
engine::VirtualCamera& AddDebugCameraRig(engine::GameObject& root, engine::GameObject& camera,
                                         const CampLayout& layout) {
  // This has to be the point BuildCamera looks at; if only one of the two offsets changes, the rig
  // no longer starts with the fixed camera's view.
  const engine::Vector3 target = layout.TentPosition + engine::Vector3{0, 0, -1.5f};
  engine::GameObject& anchor = root.CreateChild("CameraTarget");
  anchor.transform().SetPosition(layout.TentPosition);
  engine::GameObject& rig = root.CreateChild("GameplayCamera");
  rig.transform().SetPosition(camera.transform().position());
  rig.transform().SetRotation(camera.transform().rotation());
  auto* vcam = rig.AddComponent<engine::VirtualCamera>();
  vcam->m_Body = engine::CameraBody::FramingTransposer;
  vcam->m_Follow = engine::Ref<engine::GameObject>(&anchor);
  // The rig follows the anchor at the tent, so the shift to the point looked at, (0, 0, -1.5),
  // goes in here.
  vcam->m_TrackedObjectOffset = target - layout.TentPosition;
  // From 33 up and 20 back to 1.5 back this is the root of 33 * 33 + 18.5 * 18.5, about 37.8.
  vcam->m_CameraDistance = (target - camera.transform().position()).Magnitude();
  vcam->m_Lens.FieldOfView = kCampCameraFieldOfView;
  // Added only with the rig, so without the developer tools the camera keeps its fixed place.
  camera.AddComponent<engine::CameraBrain>();
  return *vcam;
}

// The main camera over the camp, looking down at it from behind the first fences; the
// aiming skills strike only enemies inside its view.
void BuildCamera(engine::GameObject& root, const CampLayout& layout) {
  engine::GameObject& o = root.CreateChild("CampCamera");
  o.SetTag(engine::Camera::kMainCameraTag);
  o.transform().SetPosition(layout.TentPosition + engine::Vector3{0, 33, -20});
  // Comes after the position is set, because the direction is worked out from where the camera
  // stands at this moment.
  o.transform().LookAt(layout.TentPosition + engine::Vector3{0, 0, -1.5f});
  o.AddComponent<engine::Camera>()->fieldOfView = kCampCameraFieldOfView;
  if (framework::DeveloperTools* tools = framework::DeveloperTools::Active())
    tools->AddToLevelCamera(root, AddDebugCameraRig(root, o, layout));
}

}  // namespace

// Needs only a root and the settings, so floating numbers can be set up without a whole camp.
FloatingTextPooler* BuildFloatingTexts(engine::GameObject& root, const BattleSettings& settings) {
  engine::GameObject& o = root.CreateChild("FloatingTexts");
  auto* manager = o.AddComponent<FloatingTextManager>();
  manager->moveCurve = settings.FloatingText.MoveCurve;
  manager->floatHeight = settings.FloatingText.FloatHeight;
  manager->duration = settings.FloatingText.Duration;
  auto* pooler = o.AddComponent<FloatingTextPooler>();
  pooler->floatingTextTemplate = [](engine::GameObject& t) {
    auto* text = t.AddComponent<engine::ui::Text>();
    // Keeps the numbers from catching touches meant for what lies behind them.
    text->SetRaycastTarget(false);
    // The pooler takes this component from each object it makes, and logs an error when a template
    // lacks it.
    t.AddComponent<FloatingText>()->text = text;
  };
  return pooler;
}

std::shared_ptr<BattleSettings> LoadBattleSettings(engine::GameObject& anyObject) {
  auto settings = anyObject.engine().assets().Load<BattleSettings>(kBattleSettingsAsset);
  if (settings) return settings;
  engine::log::Error(std::string("battle: ") + kBattleSettingsAsset + " cannot be used; built-in settings used");
  auto fallback = std::make_shared<BattleSettings>();
  fallback->EnemyKinds["Grunt"] = EnemyKindSettings{};
  // A single tier that takes every drop below 1000000, so ordinary drops find a template without
  // an error.
  fallback->GoldTiers = {{1000000, "gold", 1}};
  return fallback;
}

// The settings and level are used only during the call, while the returned parts belong to objects
// under root.
CampObjects BuildCamp(engine::GameObject& root, const LevelData& level, const BattleSettings& settings) {
  CampObjects out;
  BuildPools(root);
  BuildCamera(root, level.Camp);
  engine::GameObject& camp = root.CreateChild("Camp");
  Tent* tent = BuildTent(camp, level.Camp);
  out.tent = tent;
  out.fences = BuildFences(camp, level.Camp, settings.Fence);
  out.spawner = BuildSpawner(root, level, tent);
  out.spawner->fences = out.fences;
  out.itemDrop = BuildItemDrop(root, settings);
  out.floatingTexts = BuildFloatingTexts(root, settings);
  out.effects = &EffectTemplates::Build(root.CreateChild("EffectTemplates"), settings);
  GiveFireWallsTheirFire(out.fences, *out.effects);
  return out;
}

CampObjects BuildCamp(engine::GameObject& root, int levelNumber) { return BuildCamp(root, LevelAssetName(levelNumber)); }

CampObjects BuildCamp(engine::GameObject& root, const std::string& levelAsset) {
  engine::Engine& engine = root.engine();
  std::shared_ptr<BattleSettings> settings = LoadBattleSettings(root);
  // The level loader takes the catalog, so the settings have to be loaded before the level.
  EnemyCatalog catalog(*settings);
  std::shared_ptr<LevelData> level = LoadLevelData(engine, levelAsset, catalog);
  // The name check keeps level 1 from being tried a second time when it is the one that failed.
  if (!level && levelAsset != LevelAssetName(1)) {
    engine::log::Error("battle: level " + levelAsset + " cannot be read; level 1 is built instead");
    level = LoadLevelData(engine, 1, catalog);
  }
  if (!level) {
    engine::log::Error("battle: no level data; the camp is built without waves");
    level = std::make_shared<LevelData>();
  }
  // The local shared pointers keep the level and settings alive until building is done.
  return BuildCamp(root, *level, *settings);
}

}  // namespace battle
