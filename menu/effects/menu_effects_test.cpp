// The menu's small effects on a stepped clock: a held button, the bobbing arrow, the wobbling
// chest, the popping pictures and the settings popup.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle_ui/panels/settings_panel.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "menu/effects/button_animation.h"
#include "menu/effects/chest_animation.h"
#include "menu/effects/custom_ui_animation.h"
#include "menu/effects/menu_ui.h"
#include "menu/effects/upgrade_arrow_animation.h"

namespace menu {
namespace {

// A test engine with one canvas sized 1080 by 1920. The member order matters: canvas is created
// through e, so e must be declared, and thus initialised, first.
struct UIWorld {
  engine::test::TestEngine e;
  engine::GameObject& canvas = e->CreateObject("Canvas");
  UIWorld() { canvas.AddComponent<engine::ui::Canvas>()->SetReferenceResolution({1080, 1920}); }
  // Makes a 200 by 200 element on the canvas, centred on the given anchored position unless the
  // defaults are changed; the size gives pointer input an area to hit.
  engine::GameObject& Node(const std::string& name, engine::Vector2 at = {0, 0}) {
    engine::GameObject& g = engine::ui::CreateUIObject(canvas, name);
    auto* r = g.GetComponent<engine::ui::RectTransform>();
    r->SetSizeDelta({200, 200});
    r->SetAnchoredPosition(at);
    return g;
  }
  engine::ui::Button& ButtonOn(engine::GameObject& g) {
    g.AddComponent<engine::ui::Image>();
    return *g.AddComponent<engine::ui::Button>();
  }
};

// Covers the handlers called directly, then the same press sent through the input, then a button
// that is not interactable.
TEST(ButtonAnimation, AHeldButtonScalesByTheMultiplierAndBackButALockedOneStaysStill) {
  UIWorld w;
  engine::GameObject& g = w.Node("Play");
  // Set before the component is added, because Awake records the starting size. A scale of 2 also
  // tells a multiplied target, 2 * 0.8 = 1.6, from an absolute one of 0.8.
  g.transform().SetLocalScale({2, 2, 2});
  engine::ui::Button& button = w.ButtonOn(g);
  auto* anim = g.AddComponent<ButtonAnimation>();
  anim->scaleSizeMultiplier = 0.8f;
  anim->scaleDuration = 0.1f;
  w.e->Step();
  engine::ui::PointerEventData press;

  anim->OnPointerDown(press);
  // Twice the tween's duration, so the scale has settled before it is read.
  w.e->RunSeconds(0.2f);
  EXPECT_NEAR(g.transform().localScale().x, 1.6f, 1e-4);
  anim->OnPointerUp(press);
  w.e->RunSeconds(0.2f);
  EXPECT_NEAR(g.transform().localScale().x, 2.f, 1e-4) << "back to the size it was made with";

  // A press through the input reaches it beside the button.
  engine::ui::Input::Of(*w.e).PointerDown(*engine::ui::Input::Of(*w.e).ScreenCenterOf(g));
  w.e->RunSeconds(0.2f);
  EXPECT_NEAR(g.transform().localScale().x, 1.6f, 1e-4);
  engine::ui::Input::Of(*w.e).PointerUp(*engine::ui::Input::Of(*w.e).ScreenCenterOf(g));
  w.e->RunSeconds(0.2f);
  EXPECT_NEAR(g.transform().localScale().x, 2.f, 1e-4);

  button.SetInteractable(false);
  // Both handlers return before touching the transform, so the scale can be compared without the
  // tweens' wider tolerance.
  anim->OnPointerDown(press);
  w.e->RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(g.transform().localScale().x, 2.f) << "a locked button does not react";
  anim->OnPointerUp(press);
  w.e->RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(g.transform().localScale().x, 2.f);
}

TEST(UpgradeArrowAnimation, TheArrowBobsWithinItsRiseAndEachLoopStartsFromTheBottom) {
  UIWorld w;
  engine::GameObject& arrow = w.Node("Arrow", {0, 100});
  const float y0 = arrow.transform().localPosition().y;
  auto* anim = arrow.AddComponent<UpgradeArrowAnimation>();
  anim->animDuration = 1.f;
  anim->animMoveY = 30.f;
  // Rises from 0 to 1 in the first half of the loop and falls back to 0 in the second, so the peak
  // is expected at 1 * 30 units above the start.
  anim->animCurve = engine::AnimationCurve(
      std::vector<engine::Keyframe>{engine::Keyframe{0, 0}, engine::Keyframe{0.5f, 1}, engine::Keyframe{1, 0}});
  float low = 1e9f, high = -1e9f;
  // 180 frames cover three loops of one second, enough for an offset gained at each restart to
  // show up in the extremes.
  for (int f = 0; f < 60 * 3; ++f) {
    w.e->Step();
    const float y = arrow.transform().localPosition().y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  EXPECT_NEAR(low, y0, 1.f);
  EXPECT_NEAR(high, y0 + 30.f, 1.f) << "rises by animMoveY at the top of the curve";
  // Much tighter than the one unit allowed above, which would let a small downward drift pass.
  EXPECT_GE(low, y0 - 1e-3f) << "never drifts below where it started, loop after loop";
}

// Watches the chest until it has both turned and hopped, presses it, then checks that angle,
// position and routine all come to rest.
TEST(ChestAnimation, AWobblingChestStandsStraightWhenPressedAndShakesNoMore) {
  UIWorld w;
  engine::GameObject& chest = w.Node("Chest");
  engine::ui::Button& button = w.ButtonOn(chest);
  auto* anim = chest.AddComponent<ChestAnimation>();
  // Assigned before the first step, since Start subscribes to the button once and does not look at
  // the field again.
  anim->chestButton = &button;
  anim->shakeDurationMin = 0.5f;
  anim->shakeDurationMax = 0.8f;
  anim->shakeStrengthMin = 10.f;
  anim->shakeStrengthMax = 20.f;
  anim->shakeVibratoMin = 8;
  anim->jumpPowerMin = 30.f;
  const engine::Vector3 home = chest.transform().localPosition();

  bool turned = false, hopped = false;
  // Both flags latch, since the shake and the hop swing back through rest and any single frame
  // might show neither. Two seconds exceed the longest cycle of 0.8 + 0.8 = 1.6 s.
  for (int f = 0; f < 60 * 2; ++f) {
    w.e->Step();
    turned = turned || std::fabs(chest.transform().localEulerAngles().z) > 0.5f;
    hopped = hopped || chest.transform().localPosition().y > home.y + 1.f;
  }
  EXPECT_TRUE(turned);
  EXPECT_TRUE(hopped);

  // Pressed mid-shake: straight at once and for good.
  w.e->RunSeconds(0.2f);
  ASSERT_TRUE(engine::ui::Input::Of(*w.e).ClickObject(chest));
  w.e->Step();
  EXPECT_FALSE(anim->playing);
  // Pressing does not stop the routine itself; it sleeps through its current wait of at most 1.6
  // s. Three seconds let it wake, see playing cleared and end, as the routine count below expects.
  for (int f = 0; f < 60 * 3; ++f) {
    w.e->Step();
    ASSERT_NEAR(chest.transform().localEulerAngles().z, 0.f, 1e-3) << "frame " << f;
  }
  // StopPlaying completes the hop instead of killing it; a killed one would leave the chest
  // hanging in the air.
  EXPECT_NEAR(chest.transform().localPosition().y, home.y, 1e-3) << "the hop landed";
  EXPECT_EQ(anim->RunningRoutineCount(), 0) << "the wobble routine ended";
}

// Records each sprite with the spot it appears at, then hides and shows the picture to check the
// restart.
TEST(CustomUIAnimation, SpritesAndPositionsWrapOnTheirOwn) {
  UIWorld w;
  std::vector<engine::Ref<engine::GameObject>> spots;
  engine::GameObject& a = w.Node("SpotA", {-200, 0});
  engine::GameObject& b = w.Node("SpotB", {200, 0});
  spots = {&a, &b};
  engine::GameObject& pic = w.Node("Sparkle");
  auto* image = pic.AddComponent<engine::ui::Image>();
  image->SetColor({1, 0.5f, 0.5f, 1});
  // Inactive while the lists are filled: OnEnable starts the routine, which gives up at once if
  // either list is empty.
  pic.SetActive(false);
  auto* anim = pic.AddComponent<CustomUIAnimation>();
  anim->spriteList = {"s0", "s1", "s2"};
  anim->transformList = spots;
  pic.SetActive(true);

  std::vector<std::pair<std::string, std::string>> seen;
  std::string last;
  // A cycle takes 0.2 + 0.2 s, so the sixth picture appears after about two seconds; the
  // three-second limit keeps a stalled loop from running on forever.
  for (int f = 0; f < 60 * 3 && seen.size() < 6; ++f) {
    w.e->Step();
    // Neighbouring sprites in the list differ, so a changed name marks a new cycle and each cycle
    // is recorded once.
    if (image->sprite() == last) continue;
    last = image->sprite();
    const engine::Vector3 at = pic.transform().position();
    seen.emplace_back(last, (at - a.transform().position()).Magnitude() < 1e-3f ? "A"
                            : (at - b.transform().position()).Magnitude() < 1e-3f ? "B" : "?");
    EXPECT_NEAR(image->color().r, 1.f, 1e-4) << "keeps its colour";
  }
  // Three sprites over two spots repeat after six cycles, so this is every pairing once; a shared
  // index could not produce it.
  const std::vector<std::pair<std::string, std::string>> want = {
      {"s0", "A"}, {"s1", "B"}, {"s2", "A"}, {"s0", "B"}, {"s1", "A"}, {"s2", "B"}};
  EXPECT_EQ(seen, want);

  // Hidden, the loop stops; shown again, it starts over from the first sprite and spot.
  pic.SetActive(false);
  w.e->RunSeconds(1.f);
  pic.SetActive(true);
  w.e->Step();
  EXPECT_EQ(image->sprite(), "s0");
  EXPECT_LT((pic.transform().position() - a.transform().position()).Magnitude(), 1e-3f);
}

// Clicks through the input to open and close the popup, then switches the holder off and on to
// check its subscriptions.
TEST(MenuUI, TheSettingsButtonOpensTheSettingsAndTheExitButtonClosesThem) {
  UIWorld w;
  // At y = 600 the button spans 500 to 700, clear of the popup, which spans -100 to 100 around the
  // centre.
  engine::GameObject& open = w.Node("SettingsButton", {0, 600});
  engine::ui::Button& openButton = w.ButtonOn(open);
  engine::GameObject& popup = w.Node("SettingsMenu");
  auto* panel = popup.AddComponent<battle_ui::SettingsPanel>();
  engine::GameObject& exit = engine::ui::CreateUIObject(popup, "Exit");
  exit.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({100, 100});
  engine::ui::Button& exitButton = w.ButtonOn(exit);
  // Starts hidden, so the active state seen after the first click must come from that click.
  popup.SetActive(false);
  engine::GameObject& holder = w.Node("MenuUI");
  holder.SetActive(false);  // as a builder does: the fields first, then the enable
  auto* ui = holder.AddComponent<MenuUI>();
  ui->settingsPanel = panel;
  ui->settingsMenu = &popup;
  ui->settingButton = &openButton;
  ui->exitButton = &exitButton;
  holder.SetActive(true);
  w.e->Step();
  engine::ui::Input& in = engine::ui::Input::Of(*w.e);

  ASSERT_TRUE(in.ClickObject(open));
  w.e->Step();
  EXPECT_TRUE(popup.activeSelf());
  // The exit button is a child of the popup, so it can be clicked only after the opening click has
  // shown its parent.
  ASSERT_TRUE(in.ClickObject(exit));
  w.e->Step();
  EXPECT_FALSE(popup.activeSelf());

  // Disabled, it lets go of both buttons.
  holder.SetActive(false);
  EXPECT_EQ(openButton.onClick.ListenerCount(), 0u);
  EXPECT_EQ(exitButton.onClick.ListenerCount(), 0u);
  holder.SetActive(true);
  // Exactly one: enabling again subscribes anew without stacking a second listener, which would
  // handle each click twice.
  EXPECT_EQ(openButton.onClick.ListenerCount(), 1u);
}

}  // namespace
}  // namespace menu
