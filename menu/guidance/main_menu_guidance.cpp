/*
 * Builds the main-menu tutorial under the menu's canvas and fills the manager's track with its
 * steps. Steps join the track in build order, and the guided ones carry their own dark background,
 * masks, see-through button copies and hand targets as children. The steps and the real screen
 * talk through event channels: listeners made here switch the real tabs and pass replies back to
 * the equip step. The steps end the build switched off, and the initializer is created last
 * because it starts the track.
 */
#include "menu/guidance/main_menu_guidance.h"

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "engine/ui/rect_transform.h"
#include "framework/events/base_game_event_listener.h"
#include "framework/events/game_event_channels.h"
#include "menu/guidance/main_menu_ftue_steps.h"
#include "menu/menu_screen.h"
#include "menu/tabs/tab_switching.h"
#include "shared_ui/guidance/ftue_initializer.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "shared_ui/guidance/hand_cursor.h"

namespace menu {

using engine::GameObject;
using engine::Vector2;
using framework::GameEventChannels;
using framework::VoidEvent;
using namespace engine::ui::build;

namespace {

constexpr Vector2 kScreen{1080, 1920};
// Used for the tab masks and the tab copies alike, so the cut-out and the area that takes the
// press keep the same size.
constexpr Vector2 kTabButton{340, 200};
constexpr Vector2 kStartButton{520, 200};
constexpr engine::Color kDark{0, 0, 0, 0};          // faded in by the steps
constexpr engine::Color kClear{1, 1, 1, 0};         // a copy: takes the press, draws nothing
constexpr engine::Color kBlocker{0, 0, 0, 0};

// The step's dark background (no presses: the blocker takes them).
engine::ui::Image& Darkness(GameObject& parent) {
  GameObject& g = Fill(parent, "Background");
  engine::ui::Image& image = Picture(g, "ftue_background", kDark);
  image.SetRaycastTarget(false);
  g.SetActive(false);
  return image;
}

// Makes a centred picture, switched off until its step needs it. Raycasts are off so that a mask
// drawn over a button copy does not swallow the press meant for it.
engine::ui::Image& Mask(GameObject& parent, const std::string& name, Vector2 size, const char* sprite) {
  GameObject& g = Rect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
  engine::ui::Image& image = Picture(g, sprite);
  image.SetRaycastTarget(false);
  g.SetActive(false);
  return image;
}

// A full-screen rectangle that takes every press.
GameObject& Blocker(GameObject& parent) {
  GameObject& g = Rect(parent, "InputDenier", {0.5f, 0.5f}, {0, 0}, kScreen);
  Picture(g, "", kBlocker);
  g.SetActive(false);
  return g;
}

// Makes a button whose image has zero alpha: it still takes presses, but the real button beneath
// stays visible. It starts at the centre and switched off, so a step has to place it and switch it
// on before it can be pressed.
engine::ui::Button& Copy(GameObject& parent, const std::string& name, Vector2 size) {
  GameObject& g = Rect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
  engine::ui::Button& b = MakeButton(g, "");
  if (auto* image = g.GetComponent<engine::ui::Image>()) image->SetColor(kClear);
  g.SetActive(false);
  return b;
}

// Marks a spot for the hand to point at. It has no picture, so it can stay active without showing.
GameObject& Target(GameObject& parent, const std::string& name) {
  return Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {10, 10});
}

// The y value is the vertical anchor, a fraction of the parent's height, so 0.62 puts the line a
// little above the middle on any canvas height.
engine::ui::Text& Caption(GameObject& parent, const std::string& name, const std::string& text, float y) {
  engine::ui::Text& t = Label(parent, name, text, {0.5f, y}, {0, 0}, {1000, 140}, 60);
  t.gameObject().SetActive(false);
  return t;
}

// Makes a full-size child of the root, puts the step component on it and appends it to the track.
// The order of these calls is therefore the order of the steps. The returned reference lets the
// caller fill in the step's fields afterwards.
template <class Step>
Step& AddStep(GameObject& root, const char* name, bool checkpoint, shared_ui::FTUESequenceData& track) {
  GameObject& g = Fill(root, name);
  auto* step = g.AddComponent<Step>();
  step->isCheckpoint = checkpoint;
  track.ftueSequences.emplace_back(step);
  return *step;
}

// Adds a new listener component on each call, so one object can answer several channels. The
// listener lives with the object it sits on, which may outlast what the response uses; that is why
// the callers capture a Ref and not a raw pointer.
void Listen(GameObject& on, const char* channel, std::function<void()> response) {
  auto* l = on.AddComponent<framework::VoidListener>();
  l->gameEvent = GameEventChannels::Get<VoidEvent>(channel);
  l->eventResponse.AddListener([response = std::move(response)](const framework::Void&) { response(); });
}

}  // namespace

// Does nothing at all, not even a partial build, when the manager, its MainMenu track, the canvas
// or the weapons tab is absent. The tabs may be null, since their listeners check at call time,
// but the scene must be set because the last step creates an object in it.
void BuildMainMenuGuidance(MenuScreen& screen) {
  shared_ui::FTUEManager* manager = screen.guidance;
  shared_ui::FTUESequenceData* track =
      manager ? manager->GetFTUESequenceData(framework::FTUEType::MainMenu) : nullptr;
  if (!track || !screen.canvas || !screen.weaponsTab) return;
  GameObject& root = Fill(*screen.canvas, "MainMenuFtue");

  // The blocker's place while the weapons page is guided: over the list, under the footer.
  Fill(*screen.weaponsTab, kFtueInputDenierHolderName);

  // The tabs answer the guidance's channels.
  engine::Ref<TabSwitching> tabs(screen.tabs);
  // Sits on the canvas and not on a step, because the step objects are switched off at the end of
  // the build and only the real tabs are concerned here.
  Listen(*screen.canvas, framework::kFtueWeaponTabSwitchChannel, [tabs] {
    if (TabSwitching* t = tabs.Get()) t->SwitchToWeaponsTab();
  });
  Listen(*screen.canvas, framework::kFtueJourneyClickedChannel, [tabs] {
    if (TabSwitching* t = tabs.Get()) t->SwitchToJourneyTab();
  });

  // The weapons tab: its copy goes over the real tab button.
  auto& tab = AddStep<MainMenuFtueTouchWeaponTab>(root, kFtueTouchWeaponTabStepName, false, *track);
  {
    GameObject& g = tab.gameObject();
    tab.inputDenierBackground = &Blocker(g);
    tab.backgroundImage = &Darkness(g);
    tab.backgroundImageMask = &Mask(g, "BackgroundMask", kTabButton, "ftue_button_mask");
    tab.buttonMask = &Mask(g, "ButtonMask", kTabButton, "ftue_button_mask");
    // Mask returns its object switched off. This one is switched back on, so it appears together
    // with the step object and needs no further call.
    tab.buttonMask->gameObject().SetActive(true);
    tab.textDialog = &Caption(g, "TextDialog", "LET'S GET YOU A WEAPON", 0.62f);
    tab.textTapOnWeaponMenu = &Caption(g, "TextTapOnWeaponMenu", "TAP ON THE WEAPONS MENU", 0.55f);
    tab.weaponTabButton = &Copy(g, "WeaponTabCopy", kTabButton);
    // The same channel the canvas listener above answers, so raising it switches the real tab.
    tab.onWeaponTabSwitch = GameEventChannels::Get<VoidEvent>(framework::kFtueWeaponTabSwitchChannel);
  }

  // The first weapon: tap, unlock, equip, then the journey tab.
  auto& equip = AddStep<MainMenuFtueEquipWeapon>(root, kFtueEquipWeaponStepName, true, *track);
  {
    GameObject& g = equip.gameObject();
    // Unlike the other steps' blocker, this one is a button, so a press on the background can be
    // heard as a click as well as stopped. MakeButton supplies the image, which is then recoloured
    // to zero alpha.
    GameObject& blocker = Fill(g, "InputDenier");
    equip.backgroundInputDenier = &MakeButton(blocker, "");
    blocker.GetComponent<engine::ui::Image>()->SetColor(kBlocker);
    blocker.SetActive(false);
    equip.backgroundImage = &Darkness(g);
    equip.backgroundSmallMaskImage = &Mask(g, "MaskSmall", {1000, 300}, "ftue_card_mask_small");
    equip.backgroundMediumMaskImage = &Mask(g, "MaskMedium", {1000, 300}, "ftue_card_mask_medium");
    equip.backgroundLargeMaskImage = &Mask(g, "MaskLarge", {1000, 300}, "ftue_card_mask_large");
    equip.backgroundJourneyTabMask = &Mask(g, "MaskJourneyTab", kTabButton, "ftue_button_mask");
    GameObject& masked = Fill(g, "CharacterMasked");
    // Drawn in opaque black from the start, while the ordinary background starts at zero alpha and
    // has to be faded in.
    equip.backgroundCharacterMasked = &Picture(masked, "ftue_character_masked", engine::Color{0, 0, 0, 1});
    equip.backgroundCharacterMasked->SetRaycastTarget(false);
    masked.SetActive(false);
    equip.backgroundCharacterMask = &Mask(g, "CharacterMask", {700, 700}, "ftue_character_mask");
    // The other masks stay at the centre where Mask puts them; this one is moved 500 units up.
    engine::ui::EnsureRectTransform(equip.backgroundCharacterMask->gameObject()).SetAnchoredPosition({0, 500});
    // The copy has the 1000 by 300 size of the three card masks, so resize all four together.
    equip.buttonCard = &Copy(g, "CardCopy", {1000, 300});
    equip.buttonUnlock = &Copy(g, "UnlockCopy", {260, 110});
    equip.buttonEquip = &Copy(g, "EquipCopy", {260, 110});
    equip.buttonJourneyTab = &Copy(g, "JourneyTabCopy", kTabButton);
    equip.handTargetCard = &Target(g, "HandTargetCard");
    equip.handTargetUnlock = &Target(g, "HandTargetUnlock");
    equip.handTargetEquip = &Target(g, "HandTargetEquip");
    equip.handTargetJourneyButtonTransform = &Target(g, "HandTargetJourney");
    GameObject& hand = Rect(g, "Hand", {0.5f, 0.5f}, {0, 0}, {150, 150});
    equip.handImage = &Picture(hand, "ftue_hand");
    equip.handImage->SetRaycastTarget(false);
    hand.SetActive(false);
    equip.onWeaponTabSwitch = GameEventChannels::Get<VoidEvent>(framework::kFtueWeaponTabSwitchChannel);
    equip.onCardButtonClicked = GameEventChannels::Get<VoidEvent>(framework::kFtueCardClickedChannel);
    equip.onUnlockButtonClicked = GameEventChannels::Get<VoidEvent>(framework::kFtueUnlockClickedChannel);
    equip.onEquipButtonClicked = GameEventChannels::Get<VoidEvent>(framework::kFtueEquipClickedChannel);
    equip.onJourneyButtonClicked = GameEventChannels::Get<VoidEvent>(framework::kFtueJourneyClickedChannel);
    // A Ref turns null once the step is destroyed, so a late reply on a channel is ignored and
    // does not reach a dead object.
    engine::Ref<MainMenuFtueEquipWeapon> self(&equip);
    // The click events set above go out to the real weapon cards, and these response channels
    // bring the answer back. The step thus moves on when the real card has replied, not merely
    // when its copy was pressed.
    Listen(g, framework::kFtueCardClickResponseChannel, [self] {
      if (auto* s = self.Get()) s->OnCardClickResponse();
    });
    Listen(g, framework::kFtueUnlockClickResponseChannel, [self] {
      if (auto* s = self.Get()) s->OnUnlockClickResponse();
    });
    Listen(g, framework::kFtueEquipClickResponseChannel, [self] {
      if (auto* s = self.Get()) s->OnEquipClickResponse();
    });
  }

  // The map's start.
  auto& start = AddStep<MainMenuFtueStartMap>(root, kFtueStartMapStepName, true, *track);
  {
    GameObject& g = start.gameObject();
    start.inputDenierBackground = &Blocker(g);
    start.backgroundImage = &Darkness(g);
    start.backgroundImageMask = &Mask(g, "BackgroundMask", kStartButton, "ftue_button_mask");
    // Both fields point to one image, so switching or recolouring it through either field changes
    // the other as well.
    start.buttonMask = start.backgroundImageMask;
    start.startMapButton = &Copy(g, "StartCopy", kStartButton);
    start.handTargetTransform = &Target(g, "HandTarget");
    // The listener in BuildJourneyTab answers this channel by calling StartMap::StartScene, so the
    // copy obeys the same checks as the real button.
    start.onStartMap = GameEventChannels::Get<VoidEvent>(framework::kFtueStartMapChannel);
  }

  // The closing step has no parts to fill in. It is the fourth AddStep call, and
  // kMainMenuGuidanceStepCount must change with the number of these calls.
  AddStep<MainMenuDummySequence>(root, kFtueClosingStepName, true, *track);

  // The runner's hand, over every step.
  GameObject& hand = Rect(root, kFtueRunnerHandName, {0.5f, 0.5f}, {0, 0}, {150, 150});
  // The picture has to be added first, because the weapons tab step borrows this image as its
  // handImage just below. The equip step has a hand of its own.
  Picture(hand, "ftue_hand").SetRaycastTarget(false);
  manager->ftueHand = hand.AddComponent<shared_ui::HandCursor>();
  tab.handImage = hand.GetComponent<engine::ui::Image>();
  hand.SetActive(false);

  // Done after the fields are filled in. It covers every entry of the track, including any that
  // were in it before this build.
  for (auto& step : track->ftueSequences)
    if (step) step->gameObject().SetActive(false);
  // Last, so the whole menu is built when the track starts.
  auto* initializer = screen.scene->CreateObject("MainMenuFtueInitializer").AddComponent<shared_ui::FTUEInitializer>();
  // Must name the same track that was filled above.
  initializer->ftueType = framework::FTUEType::MainMenu;
}

}  // namespace menu
