/*
 * Plays the reveal of granted weapons as chains of scale tweens, where the end of one starts the
 * next. Activating the object runs OnEnable, which records the elements' scales, collects the
 * granted weapons and shows the first; presses of the claim button then call DisplayWeapon until
 * the index reaches the end of the list and the panel exits. The chained callbacks hold a Ref to
 * the panel and check it, since the panel may be gone when a tween ends. Appear and Disappear
 * switch the object at once and ignore the duration and ease passed to them.
 */
#include "menu/weapons/weapon_display_panel.h"

#include "battle_ui/tap_screen.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "framework/ui/fade_animations.h"

namespace menu {

namespace {
// A missing element counts as scale one, so Init needs no special case for references that are not
// set.
engine::Vector3 ScaleOf(engine::Component* c) {
  return c ? c->transform().localScale() : engine::Vector3{1, 1, 1};
}
void SetScale(engine::Component* c, float s) {
  if (c) c->transform().SetLocalScale({s, s, s});
}
}  // namespace

void WeaponDisplayPanel::OnEnable() {
  GamePanel::OnEnable();
  // Has to come before DisplayWeapon, which sets several scales to zero and reads the list that
  // Init fills.
  Init();
  if (auto* b = claimButton.Get()) claimListener_ = b->onClick.AddListener([this] { DisplayWeapon(); });
  if (auto* sun = sunShine.Get()) {
    engine::TweenSystem::Of(engine()).KillTweensOf(sun->transform());
    engine::LocalRotate(sun->transform(), {0, 0, -180}, 20, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetLink(sun->gameObject());
  }
  DisplayWeapon();
}

void WeaponDisplayPanel::OnDisable() {
  // OnEnable adds the listener again at the next showing; one left behind would make a single
  // press advance twice.
  if (auto* b = claimButton.Get()) b->onClick.RemoveListener(claimListener_);
  claimListener_ = 0;
  GamePanel::OnDisable();
}

void WeaponDisplayPanel::Init() {
  sunShineScale_ = ScaleOf(sunShine.Get());
  glowScale_ = ScaleOf(glow.Get());
  haloScale_ = ScaleOf(haloLight.Get());
  claimScale_ = ScaleOf(claimButtonImage.Get());
  titleScale_ = ScaleOf(title.Get());
  weaponScale_ = ScaleOf(weaponImage.Get());
  indexWeapon_ = 0;
  RemoveUnlockedWeapons();
}

// Clears the flag on the shared weapon data itself, so running this again before a new grant finds
// nothing to show.
void WeaponDisplayPanel::RemoveUnlockedWeapons() {
  // A filtered copy: the scene's list stays whole for the next grant.
  shown_.clear();
  // Walking backwards while inserting at the front keeps the list's order: with Bow and Dagger
  // granted, Dagger goes in first and Bow then lands before it.
  for (auto it = weaponStoreDataList.rbegin(); it != weaponStoreDataList.rend(); ++it)
    if (*it && (*it)->bought) {
      (*it)->bought = false;
      shown_.insert(shown_.begin(), *it);
    }
}

void WeaponDisplayPanel::DisplayWeapon() {
  // Reached after the last weapon, or at once when none was granted. In that second case the call
  // comes from OnEnable inside Appear, while clicks are still off, so the close is only noted and
  // Appear carries it out.
  if (indexWeapon_ >= static_cast<int>(shown_.size())) {
    if (CanClick()) ExitForMainMenu();
    else closePending_ = true;
    return;
  }
  const int i = indexWeapon_;
  if (i == 0) {
    DisplayFirstWeapon(*shown_[0]);
  } else {
    // The callback shares ownership of the weapon because it runs only after the old title and
    // picture have shrunk, by which time shown_ may have been refilled.
    std::shared_ptr<battle::WeaponStoreData> data = shown_[static_cast<std::size_t>(i)];
    engine::Ref<WeaponDisplayPanel> self(this);
    TransitionAnimation([self, data] {
      if (self) self->DisplayWeaponGeneral(*data);
    });
  }
  ++indexWeapon_;
}

void WeaponDisplayPanel::SetClaimClickable(bool on) {
  if (auto* b = claimButton.Get()) b->SetInteractable(on);
}

void WeaponDisplayPanel::ScaleIn(engine::ui::Graphic* g, engine::Vector3 scale, float duration, bool fade,
                                 std::function<void()> next) {
  // A missing element hands over straight away, so a reveal chain still reaches its last step.
  if (!g) {
    if (next) next();
    return;
  }
  auto& tweens = engine::TweenSystem::Of(engine());
  // Older tweens are finished and then removed, so none of them competes with the new scale.
  tweens.CompleteTweensOf(g->transform());
  tweens.KillTweensOf(g->transform());
  if (fade) {
    // A graphic that is neither an image nor a text scales in without a fade.
    if (auto* image = dynamic_cast<engine::ui::Image*>(g)) framework::FadeAnimations::ImageFade(*image, 0, 1, 20);
    else if (auto* text = dynamic_cast<engine::ui::Text*>(g)) framework::FadeAnimations::TextFade(*text, 0, 1, 20);
  }
  engine::Tween t = engine::Scale(g->transform(), scale, duration).SetEase(engine::Ease::OutQuint).SetLink(g->gameObject());
  if (next) t.OnComplete(std::move(next));
}

void WeaponDisplayPanel::DisplayFirstWeapon(const battle::WeaponStoreData& data) {
  if (auto* t = title.Get()) t->SetText(data.weaponName);
  if (auto* w = weaponImage.Get()) w->SetSprite(data.weaponSprite);
  SetScale(glow.Get(), 0);
  SetScale(sunShine.Get(), 0);
  SetScale(weaponImage.Get(), 0);
  // Locked until the last step of the chain, so a press cannot skip ahead during the reveal. With
  // the default durations that takes 0.3 + 0.3 + 0.3 + 0.3 + 0.4 + 0.3 = 1.9 seconds.
  SetClaimClickable(false);
  engine::Ref<WeaponDisplayPanel> self(this);
  // Each step starts once the previous element has scaled in.
  ScaleIn(glow.Get(), glowScale_, firstGlowAnimDuration, true, [self] {
    if (!self) return;
    self->ScaleIn(self->sunShine.Get(), self->sunShineScale_, self->firstSunShineAnimDuration, true, [self] {
      if (!self) return;
      self->ScaleIn(self->haloLight.Get(), self->haloScale_, self->firstHaloLightAnimDuration, true, [self] {
        if (!self) return;
        self->ScaleIn(self->title.Get(), self->titleScale_, self->firstTextAnimDuration, true, [self] {
          if (!self) return;
          self->ScaleIn(self->weaponImage.Get(), self->weaponScale_, self->firstWeaponAnimDuration, true, [self] {
            if (!self) return;
            self->ScaleIn(self->claimButtonImage.Get(), self->claimScale_, self->firstClaimButtonAnimDuration, false,
                          [self] {
                            if (self) self->SetClaimClickable(true);
                          });
          });
        });
      });
    });
  });
}

// Shrinks the title, then the picture, then runs the action, 0.2 + 0.2 = 0.4 seconds later by
// default. If either element is missing its step is skipped and the action still runs.
void WeaponDisplayPanel::TransitionAnimation(std::function<void()> action) {
  auto& tweens = engine::TweenSystem::Of(engine());
  engine::Ref<WeaponDisplayPanel> self(this);
  auto weaponOut = [self, action = std::move(action)] {
    if (!self) return;
    engine::ui::Image* w = self->weaponImage.Get();
    if (!w) {
      if (action) action();
      return;
    }
    engine::TweenSystem::Of(self->engine()).KillTweensOf(w->transform());
    engine::Tween t = engine::Scale(w->transform(), 0.f, self->weaponDisappearAnimDuration).SetLink(w->gameObject());
    if (action) t.OnComplete(action);
  };
  engine::ui::Text* t = title.Get();
  if (!t) {
    weaponOut();
    return;
  }
  tweens.KillTweensOf(t->transform());
  engine::Scale(t->transform(), 0.f, titleDisappearAnimDuration).SetLink(t->gameObject()).OnComplete(weaponOut);
}

// Called once the old title and picture have shrunk, so the swap itself is not seen; the title
// grows first and the picture follows.
void WeaponDisplayPanel::DisplayWeaponGeneral(const battle::WeaponStoreData& data) {
  if (auto* t = title.Get()) t->SetText(data.weaponName);
  if (auto* w = weaponImage.Get()) w->SetSprite(data.weaponSprite);
  SetScale(weaponImage.Get(), 0);
  engine::Ref<WeaponDisplayPanel> self(this);
  ScaleIn(title.Get(), titleScale_, textAnimDuration, true, [self] {
    if (self) self->ScaleIn(self->weaponImage.Get(), self->weaponScale_, self->weaponAnimDuration, true, nullptr);
  });
}

void WeaponDisplayPanel::Appear(std::function<void()> onComplete, float, engine::Ease) {
  battle_ui::TapScreen::SetCanTap(false);
  // Must be off before the object is activated: OnEnable calls DisplayWeapon, which relies on it
  // to put off closing an empty showing.
  SetCanClick(false);
  SetIsOpened(true);
  closePending_ = false;
  gameObject().SetActive(true);
  SetCanClick(true);
  if (onComplete) onComplete();
  // Waits until onComplete has run, so the opening is reported before the panel leaves again.
  if (closePending_) {
    closePending_ = false;
    ExitForMainMenu();
  }
}

void WeaponDisplayPanel::Disappear(std::function<void()> onComplete, float, engine::Ease) {
  SetCanClick(false);
  SetIsOpened(true);
  // Gives back the screen taps that Appear turned off.
  battle_ui::TapScreen::SetCanTap(true);
  gameObject().SetActive(false);
  if (onComplete) onComplete();
}

}  // namespace menu
