/*
 * Assembles the tutorial's guidance on top of a built level: the spotlight goes under the level
 * screen, while the hand, caption and arrow go under the canvas root. The manager object gets the
 * pointers to those three and one in-game track whose steps are its own children. The initializer
 * is created after them and receives the tutorial weapon. The visible pieces start hidden and wait
 * for the steps to show them.
 */
#include "battle_ui/guidance/tutorial_guidance_builder.h"

#include <memory>
#include <string>

#include "battle/patrol_builder.h"
#include "battle/patrol_layout.h"
#include "battle/weapon_store_data_list.h"
#include "battle_ui/guidance/ftue_in_game_steps.h"
#include "engine/anim/material.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/assets.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shared_ui/guidance/ftue_focus.h"
#include "shared_ui/guidance/ftue_initializer.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "shared_ui/guidance/hand_cursor.h"

namespace battle_ui {

using shared_ui::FTUEFocus;
using shared_ui::FTUEInGameInitializer;
using shared_ui::FTUEManager;
using shared_ui::FTUESequenceData;
using shared_ui::HandCursor;

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui::build;

constexpr const char* kWeaponListAsset = "weapons/weapon_store_data_list";
constexpr int kTutorialWeapon = 0;  // the list's first weapon

// The guidance's pictures let presses through: they show the way, the controls take the press.
constexpr Presses kPass = Presses::PassThrough;

// The returned focus is not needed by the caller here: the level screen finds it among its
// children through InGameUI::FTUEFocus, inactive ones included. The root itself stays active and
// only its three pictures are hidden, so each can be switched on separately.
FTUEFocus& BuildFocus(GameObject& screen) {
  GameObject& root = Rect(screen, kFTUEFocusName, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* focus = root.AddComponent<FTUEFocus>();
  // Covers the screen wherever the spotlight stands.
  GameObject& dark = Rect(root, "Background", {0.5f, 0.5f}, {0, 0}, {4000, 4000});
  // Starts fully transparent, so that a step can fade the darkness in from nothing.
  focus->backgroundImage = &Picture(dark, "ftue_background", engine::Color{0, 0, 0, 0}, kPass);
  dark.SetActive(false);
  GameObject& mask = Rect(root, "ButtonMask", {0.5f, 0.5f}, {0, 0}, {280, 220});
  focus->buttonMask = &Picture(mask, "ftue_button_mask", kPass);
  mask.SetActive(false);
  GameObject& light = Rect(root, "Focus", {0.5f, 0.5f}, {0, 0}, {360, 360});
  focus->focusImage = &Picture(light, "ftue_focus", kPass);
  focus->focusMaterial = std::make_shared<engine::Material>("ftue_focus");
  focus->focusMaterial->SetColor(FTUEFocus::kOverlayColor, engine::Color{0, 0, 0, 1});
  light.SetActive(false);
  return *focus;
}

// Returns null when the list is missing or too short, and also when the entry itself is null; the
// caller passes the result on unchecked.
std::shared_ptr<battle::WeaponInGameStatData> TutorialWeapon(engine::Engine& engine) {
  auto list = engine.assets().Load<battle::WeaponStoreDataList>(kWeaponListAsset);
  if (!list || list->WeaponInGameStatDataList.size() <= static_cast<std::size_t>(kTutorialWeapon)) {
    engine::log::Error("tutorial: no weapon list; the level keeps the equipped weapon");
    return nullptr;
  }
  std::shared_ptr<battle::WeaponInGameStatData> data = list->WeaponInGameStatDataList[kTutorialWeapon];
  // The template is filled in only when the entry has none. The entry is shared with the list, so
  // the template stays on it for other holders of the same list object.
  if (data && !data->WeaponTemplate) data->WeaponTemplate = battle::WeaponTemplate(battle::LoadPatrolLayout(engine));
  return data;
}

// Creates the step as a child object of the runner and appends it to the track, so the order of
// the calls is the order of the steps in the list.
template <class Step>
Step& AddStep(GameObject& parent, const std::string& name, bool checkpoint, FTUESequenceData& track) {
  auto* step = parent.CreateChild(name).AddComponent<Step>();
  step->isCheckpoint = checkpoint;
  track.ftueSequences.emplace_back(step);
  return *step;
}

}  // namespace

FTUEManager& BuildTutorialGuidance(engine::Scene& scene, GameObject& canvasRoot, GameObject& screen) {
  BuildFocus(screen);

  // Over the whole level screen: the hand, the caption and the arrow.
  GameObject& hand = Rect(canvasRoot, kFTUEHandName, {0.5f, 0.5f}, {0, 0}, {150, 150});
  Picture(hand, "ftue_hand", kPass);
  auto* cursor = hand.AddComponent<HandCursor>();
  // Hidden after HandCursor is added; the manager keeps the pointer to it, so the hand needs no
  // lookup by name while it is inactive.
  hand.SetActive(false);
  engine::ui::Text* caption = &Label(canvasRoot, kFTUECaptionName, "", {0.5f, 0.62f}, {0, 0}, {1000, 140}, 64);
  caption->gameObject().SetActive(false);
  GameObject& arrow = Rect(canvasRoot, "FTUEArrow", {0.5f, 0.5f}, {0, 0}, {120, 120});
  Picture(arrow, "ftue_arrow", kPass);
  arrow.SetActive(false);

  GameObject& runner = scene.CreateObject(kFTUEManagerName);
  auto* manager = runner.AddComponent<FTUEManager>();
  manager->ftueHand = cursor;
  manager->ftueText = caption;
  manager->ftueArrow = &arrow;
  auto track = std::make_shared<FTUESequenceData>();
  track->ftueType = framework::FTUEType::InGame;
  // A checkpoint on merging but not on buying ties the two together: a restart after buying finds
  // turning as the last checkpoint and plays both again.
  AddStep<FTUESequenceTapToTurn>(runner, "TapToTurn", true, *track);
  AddStep<FTUESequenceClickAddButton>(runner, "ClickAddButton", false, *track);
  AddStep<FTUESequenceClickMergeButton>(runner, "ClickMergeButton", true, *track);
  AddStep<FTUESequenceOpenChest>(runner, "OpenChest", true, *track);
  manager->FTUESequenceDataList.push_back(track);

  // Last, so the whole level is built when the track starts.
  auto* initializer = scene.CreateObject("FTUEInitializer").AddComponent<FTUEInGameInitializer>();
  // The same type as the track above; the two have to be changed together.
  initializer->ftueType = framework::FTUEType::InGame;
  initializer->weaponInGameStatData = TutorialWeapon(scene.engine());
  return *manager;
}

}  // namespace battle_ui
