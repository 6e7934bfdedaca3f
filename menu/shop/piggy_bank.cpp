/*
 * Keeps a store of gems that battles fill, shows it as a bar with multiplier marks, and pays it
 * out or throws it away. Awake applies the settings, builds the marks and wires the buttons, then
 * LoadGems moves InGameEarning into GameEconomy's stored amount. That amount is the source for the
 * fill, the texts and the full state, so code that changes it must refresh the texts and the bar
 * afterwards. Open queues the popup and Appear shows it; a break or a refusal empties the store
 * and ends in Close, which clears the two flags that guard against repeats.
 */
#include "menu/shop/piggy_bank.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "battle/level_screen_hooks.h"
#include "battle_ui/tap_screen.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"
#include "engine/tween/tweens.h"
#include "framework/core/qv_debug.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/money_formatter.h"
#include "framework/saving/save_group.h"
#include "framework/effects/haptic_manager.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/ray_blocker.h"
#include "framework/ui/ui_manager.h"
#include "menu/remote_values.h"
#include "menu/shop/offer_product_so.h"
#include "services/analytics/analytics_manager.h"

namespace menu {

int PiggyBank::InGameEarning = 0;

namespace {

engine::Settings& Store() { return engine::Engine::Current().settings(); }

// Adds in 64 bits and clamps, so a sum past the int range stops at the limit instead of
// overflowing: 2147483500 + 400 gives 2147483647.
int SaturatingAdd(int a, int b) {
  long long s = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(s, INT_MIN, INT_MAX));
}

// Rounds up and clamps while the value is still a double, because casting an out-of-range double
// to int is undefined. NaN and infinity give 0.
int CeilToInt(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(std::ceil(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

nlohmann::json ColorJson(const engine::Color& c) { return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }

}  // namespace

void PiggyBankData::Print() const {
  nlohmann::json marks = nlohmann::json::array();
  for (const auto& t : thresholds)
    marks.push_back({{"thresholdValue", t.thresholdValue}, {"multiplierValue", t.multiplierValue}, {"color", ColorJson(t.color)}});
  nlohmann::json j = {{"productID", productID}, {"active", active},   {"minGem", minGem},
                      {"maxGem", maxGem},       {"thresholds", marks}, {"startColor", ColorJson(startColor)}};
  engine::log::Info(j.dump());
}

// Gives the battle side access to InGameEarning through an interface. The object holds no state of
// its own, so resets and additions act on the same static that LoadGems reads. Zero and negative
// amounts are ignored, and a large total saturates.
battle::IPiggyBankEarning& PiggyBank::LevelEarning() {
  struct Earning final : battle::IPiggyBankEarning {
    void ResetPiggyBankEarning() override { InGameEarning = 0; }
    void AddPiggyBankEarning(int gems) override {
      if (gems > 0) InGameEarning = SaturatingAdd(InGameEarning, gems);
    }
  };
  static Earning earning;
  return earning;
}

ENGINE_STATIC_RESET([] { PiggyBank::InGameEarning = 0; });

// ---------------------------------------------------------------- derived values

float PiggyBank::FillAmount() const {
  // Equal limits would make the span below zero wide, so the bar reads empty before any division.
  if (!piggyBankData || piggyBankData->minGem == piggyBankData->maxGem) return 0;
  const double s = framework::GameEconomy::PiggyEarnedAmount();
  // The subtraction is done in double, so extreme limits cannot overflow an int. With limits 100
  // and 1000, 550 stored gems give 450 / 900 = 0.5; an amount under the minimum clamps to 0.
  const double f = (s - piggyBankData->minGem) / (static_cast<double>(piggyBankData->maxGem) - piggyBankData->minGem);
  return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

// Compares the stored amount with the maximum directly, so it doesn't depend on the rounding of
// FillAmount or on what the bar currently shows.
bool PiggyBank::HasMaxed() const {
  return piggyBankData && framework::GameEconomy::PiggyEarnedAmount() >= piggyBankData->maxGem;
}
bool PiggyBank::IsEmpty() const { return framework::GameEconomy::PiggyEarnedAmount() <= 0; }
bool PiggyBank::GainedPiggyGem() const { return Store().GetInt(kGainedPiggyGemKey, 0) != 0; }
void PiggyBank::SetGainedPiggyGem(bool v) { Store().SetInt(kGainedPiggyGemKey, v ? 1 : 0); }

// The icon is shown and hidden through the button's parent, so whatever else sits under that
// parent goes with it.
engine::GameObject* PiggyBank::IconContainer() const {
  return iconButton ? iconButton->gameObject().parent() : nullptr;
}
engine::GameObject* PiggyBank::Panel() const { return panelTransform ? panelTransform.Get() : nullptr; }

// ---------------------------------------------------------------- set-up

void PiggyBank::Awake() {
  // Fresh settings have active = false, so with neither an asset nor remote data the bank hides
  // itself just below.
  if (!piggyBankData) piggyBankData = std::make_shared<PiggyBankData>();
  // Remote settings replace every field of the asset, including the whole list of marks; nothing
  // is merged. The asset is held by shared_ptr, so other holders see the new values too.
  if (const auto& remote = menu::RemoteValues::piggyBankData()) piggyBankData->LoadData(*remote);
  // An inactive bank stops here: no marks, listeners or routines are set up, and InGameEarning is
  // left as it is.
  if (!piggyBankData->active) {
    if (engine::GameObject* c = IconContainer()) c->SetActive(false);
    if (engine::GameObject* p = Panel()) p->SetActive(false);
    return;
  }
  // Made after LoadData so that it carries the remote identifier. An offer already set in the
  // scene keeps its own.
  if (!piggyBankOffer) {
    piggyBankOffer = std::make_shared<PiggyBankOfferSO>();
    piggyBankOffer->SetProductId(piggyBankData->ID());
  }

  const auto& marks = piggyBankData->thresholds;
  if (piggyBankThresholdTemplate) {
    engine::GameObject* parent = thresholdParent ? thresholdParent.Get() : &gameObject();
    for (std::size_t i = 0; i < marks.size(); ++i) {
      const float m = marks[i].multiplierValue;
      // A runaway multiplier would pay an absurd sum; such a mark is left off the bar.
      if (!(m > 0 && m <= kMaxMultiplier)) {
        // NaN also lands here, since both comparisons fail for it. The %g format keeps huge values
        // short in the log, such as 1e+06.
        char value[32];
        std::snprintf(value, sizeof value, "%g", static_cast<double>(m));
        engine::log::Error("PiggyBank: mark " + std::to_string(i + 1) + " has the multiplier " + value +
                           ", outside 0 to " + std::to_string(static_cast<int>(kMaxMultiplier)) + "; it is left out");
        continue;
      }
      // Object names count from 0 while the log line above counts marks from 1.
      engine::GameObject& g = engine().Instantiate(piggyBankThresholdTemplate, parent, "Threshold" + std::to_string(i));
      PiggyBankThreshold* mark = g.GetComponent<PiggyBankThreshold>();
      if (!mark) mark = g.AddComponent<PiggyBankThreshold>();
      mark->thresholdData = marks[i];
      // Refused marks leave no gap, so an index into thresholds_ can differ from the index in the
      // settings. Each mark carries its own copy of its data for that reason.
      thresholds_.emplace_back(mark);
    }
  }

  if (InGameEarning > 0) StartRoutine(LoadGems());

  // The listeners hold a Ref and test it on each press, so a button that outlives the bank does
  // nothing.
  engine::Ref<PiggyBank> self(this);
  if (breakButton) breakButton->onClick.AddListener([self] {
      if (!self) return;
      // The break goes through the offer, whose grant leads back to OnBreak.
      if (self->piggyBankOffer) self->piggyBankOffer->Grant();
      framework::HapticManager::Haptic(framework::HapticType::LightImpact);
    });
  if (loseButton) loseButton->onClick.AddListener([self] {
      if (!self) return;
      self->OnLoseButton();
      framework::HapticManager::Haptic(framework::HapticType::Selection);
    });
  if (closeButton) closeButton->onClick.AddListener([self] {
      if (self) self->ExitForMainMenu();
    });
  if (iconButton) iconButton->onClick.AddListener([self] {
      if (!self) return;
      framework::HapticManager::Haptic(framework::HapticType::Selection);
      self->Open();
      framework::HapticManager::Haptic(framework::HapticType::Selection);
    });

  if (minAmountLabel) minAmountLabel->SetText(framework::MoneyFormatter::FormatMoney(piggyBankData->minGem));
  if (maxAmountLabel) maxAmountLabel->SetText(framework::MoneyFormatter::FormatMoney(piggyBankData->maxGem));
  for (auto& ref : thresholds_) {
    PiggyBankThreshold* mark = ref.Get();
    if (!mark) continue;
    auto* rect = mark->rectTransform ? mark->rectTransform.Get() : mark->gameObject().GetComponent<engine::ui::RectTransform>();
    if (rect) {
      const float x = mark->thresholdData.thresholdValue;
      // Both anchors get the same x, which pins the mark at that fraction of its parent's width:
      // 0.3 sits at 30 percent. The vertical anchors stay as the template has them.
      rect->SetAnchors({x, rect->anchorMin().y}, {x, rect->anchorMax().y});
    }
    if (mark->thresholdLabel) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%gx", mark->thresholdData.multiplierValue);
      mark->thresholdLabel->SetText(buffer);
    }
  }

  // The flag is stored the first time the player is seen with money and is not cleared here, so
  // the icon stays available after the gems are spent.
  if (!GainedPiggyGem() && framework::GameEconomy::PlayerMoney() > 0) {
    SetGainedPiggyGem(true);
    if (engine::GameObject* c = IconContainer()) c->SetActive(true);
  }
  StartRoutine(ShowIconNextFrame());
  UpdateTexts();
}

engine::Routine PiggyBank::ShowIconNextFrame() {
  co_await engine::NextFrame();
  Icon();
  // A full bank opens itself one frame late: the menu hub's start clears the popup queue,
  // and a popup opened before that would stay on screen with no current request to close.
  if (HasMaxed() && !_requested) {
    Open();
    // Stays set until Close, so gems added while the popup is queued or open don't request it
    // again.
    _requested = true;
  }
}

void PiggyBank::Icon() {
  if (engine::GameObject* c = IconContainer()) c->SetActive(GainedPiggyGem());
}

void PiggyBank::UpdateTexts() {
  SetDescriptionLabel();
  if (iconAmountLabel) iconAmountLabel->SetText(framework::MoneyFormatter::FormatMoney(framework::GameEconomy::PiggyEarnedAmount()));
}

void PiggyBank::SetDescriptionLabel() {
  if (!descriptionLabel) return;
  descriptionLabel->SetText("<size=60%>BREAK THE PIGGY BANK TO CLAIM <size=100%>" +
                            framework::MoneyFormatter::FormatMoney(framework::GameEconomy::PiggyEarnedAmount()) +
                            "<size=60%> GEMS!");
}

// ---------------------------------------------------------------- filling

engine::Routine PiggyBank::LoadGems() {
  // Input is blocked from before the wait until the icons have landed. Each path below must lift
  // the block, or the menu stays unresponsive.
  if (auto* b = framework::RayBlocker::Instance()) b->EnableTransparentRay();
  co_await engine::WaitSeconds(0.4f, engine::TimeStream::Real);
  // The share is rounded up: 3 gems at 0.5 make 1.5, so 2 are stored. The multiplier is read after
  // the wait, so a value set shortly after Awake still counts.
  const int g = CeilToInt(static_cast<double>(gemMultiplier) * InGameEarning);
  // Cleared once the share is computed, so that the next Awake doesn't load the same battle again.
  InGameEarning = 0;
  // Into the bank before the icons fly: a program closed during the flight keeps them.
  AddGemToPiggyBank(g);
  framework::UIManager* hub = framework::UIManager::Instance();
  framework::CurrencyUI* counter = hub ? hub->CurrencyUI() : nullptr;
  if (counter && fromPosition && currencyMoveTarget) {
    counter->MoneyAnimation(g, fromPosition->transform().position(), currencyMoveTarget->transform().position(),
                            std::clamp(g, 0, 50), [] {
                              if (auto* b = framework::RayBlocker::Instance()) b->DisableTransparentRay();
                            });
  } else if (auto* b = framework::RayBlocker::Instance()) {
    // With no counter or no end points there is no flight whose callback could lift the block, so
    // it is lifted here.
    b->DisableTransparentRay();
  }
}

void PiggyBank::AddGemToPiggyBank(int amount) {
  framework::QVDebug::Log(std::to_string(amount) + " added gem", "yellow");
  framework::GameEconomy::SetPiggyEarnedAmount(SaturatingAdd(framework::GameEconomy::PiggyEarnedAmount(), amount));
  UpdateTexts();
  SetFillBar(FillAmount(), false);
  if (HasMaxed() && !_requested) {
    Open();
    _requested = true;
  }
  ScaleUpDown();
}

void PiggyBank::ScaleUpDown() {
  if (!currencyMoveTarget) return;
  engine::Transform& t = currencyMoveTarget->transform();
  // Gains can follow each other faster than the 0.28 second pulse. Dropping the running tween and
  // resetting the scale makes each pulse start from 1.
  engine::TweenSystem::Of(engine()).KillTweensOf(t);
  t.SetLocalScale({1, 1, 1});
  engine::Sequence pulse = engine::MakeSequence(*currencyMoveTarget);
  pulse.Append(engine::Scale(t, 1.1f, 0.14f)).Append(engine::Scale(t, 1.f, 0.14f));
}

// Sets the fill and picks the last mark in list order whose position is at or below it, so the
// marks must be listed in rising order. With marks at 0.3 and 0.6, a fill of 0.5 selects the
// first. With none reached, the start colour and 100% are shown.
void PiggyBank::SetFillBar(float amount, bool animate) {
  if (fillImage) fillImage->SetFillAmount(amount);
  PiggyBankThreshold* reached = nullptr;
  for (auto& ref : thresholds_) {
    PiggyBankThreshold* mark = ref.Get();
    if (mark && mark->thresholdData.thresholdValue <= amount) reached = mark;
  }
  currentThreshold_ = engine::Ref<PiggyBankThreshold>(reached);
  if (reached) {
    if (fillImage) fillImage->SetColor(reached->thresholdData.color);
    // Rounded to a whole percentage, so 1.5 reads 150%.
    if (multiplyLabel) multiplyLabel->SetText(std::to_string(std::lround(reached->thresholdData.multiplierValue * 100)) + "%");
  } else {
    if (fillImage && piggyBankData) fillImage->SetColor(piggyBankData->startColor);
    if (multiplyLabel) multiplyLabel->SetText("100%");
  }
  for (auto& ref : thresholds_) {
    PiggyBankThreshold* mark = ref.Get();
    if (!mark) continue;
    engine::Transform& t = mark->transform();
    // A tween left from an earlier call would keep overwriting the scale set below.
    engine::TweenSystem::Of(engine()).KillTweensOf(t);
    if (!reached) {
      t.SetLocalScale({1, 1, 1});
    } else if (mark == reached) {
      if (animate) {
        t.SetLocalScale({1, 1, 1});
        engine::Scale(t, 1.325f, 0.2f).SetUpdate(engine::TimeStream::Real).SetLink(mark->gameObject());
      } else {
        t.SetLocalScale({1.2f, 1.2f, 1.2f});
      }
    } else if (animate) {
      engine::Scale(t, 1.f, 0.2f).SetUpdate(engine::TimeStream::Real).SetLink(mark->gameObject());
    } else {
      t.SetLocalScale({1, 1, 1});
    }
  }
}

// ---------------------------------------------------------------- popup

void PiggyBank::Open() {
  engine::log::Info("Open");
  if (piggyAnimator) piggyAnimator->SetTrigger(Idle);
  // Read once so the controls agree: a full bank disables the close and exit buttons and shows the
  // lose button, which leaves breaking or giving up.
  const bool full = HasMaxed();
  if (closeButton) {
    closeButton->gameObject().SetActive(true);
    closeButton->SetInteractable(!full);
  }
  for (auto& b : exitButtons)
    if (b) b->SetInteractable(!full);
  if (loseButton) loseButton->gameObject().SetActive(full);
  if (breakOverlay) breakOverlay->SetActive(framework::GameEconomy::PiggyEarnedAmount() <= 0);
  SetFillBar(FillAmount(), true);
  // This only queues the popup; the panel itself becomes visible in Appear.
  framework::PanelManager::RequestQueueMainMenu(this, nullptr, 0.5f, engine::Ease::OutCubic);
}

void PiggyBank::Close() {
  // Clearing both flags allows the next break and the next automatic opening.
  _breaking = false;
  _requested = false;
  engine::Ref<PiggyBank> self(this);
  framework::PanelManager::ClosePanelMainMenu(
      this,
      [self] {
        if (self) self->HideOverlay();
      },
      0.06f, engine::Ease::OutCubic);
}

// Shows the panel and grows it from kStartScale to full size. Clicks stay off until the tween
// completes, and battle taps stay off until Disappear.
void PiggyBank::Appear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  battle_ui::TapScreen::SetCanTap(false);
  SetCanClick(false);
  SetIsOpened(true);
  engine::GameObject* panel = Panel();
  if (panel) panel->SetActive(true);
  if (overlayImage) overlayImage->SetActive(true);
  engine::GameObject* target = panel ? panel : &gameObject();
  target->transform().SetLocalScale({kStartScale, kStartScale, kStartScale});
  engine::Ref<PiggyBank> self(this);
  engine::Scale(target->transform(), 1.f, duration)
      .SetEase(ease)
      .SetUpdate(engine::TimeStream::Real)
      .SetLink(gameObject())
      .OnComplete([self, onComplete = std::move(onComplete)] {
        if (self) self->SetCanClick(true);
        if (onComplete) onComplete();
      });
}

// Hides at once, so the duration and ease are ignored and onComplete runs before this returns.
void PiggyBank::Disappear(std::function<void()> onComplete, float, engine::Ease) {
  SetCanClick(false);
  SetIsOpened(true);
  battle_ui::TapScreen::SetCanTap(true);
  if (engine::GameObject* panel = Panel()) {
    panel->transform().SetLocalScale({1, 1, 1});
    panel->SetActive(false);
  }
  if (onComplete) onComplete();
}

// ---------------------------------------------------------------- breaking

void PiggyBank::OnBreak() {
  if (_breaking) return;  // one payout per break, however often the button is pressed
  StartRoutine(AnimateBreak());
}

engine::Routine PiggyBank::AnimateBreak() {
  // Holds off further breaks and OnLoseButton until Close. The stored amount is read only after
  // the animation, so giving up midway would leave nothing to pay.
  _breaking = true;
  engine::Transform& t = piggyAnimator ? piggyAnimator->transform() : (Panel() ? Panel()->transform() : transform());
  auto rotate = [&t](float z, float d) {
    return engine::LocalRotate(t, {0, 0, z}, d).SetEase(engine::Ease::Linear).SetUpdate(engine::TimeStream::Real);
  };
  // The turn ends at 0 and the two yoyo loops bring the scale back, so the pig is left as it was
  // found before its break clip starts.
  engine::Sequence shake = engine::MakeSequence(gameObject());
  shake.Append(rotate(-30, 0.4f))
      .Append(rotate(0, 0.4f))
      .Join(engine::Scale(t, 1.125f, 0.4f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(2, engine::LoopType::Yoyo)
                .SetUpdate(engine::TimeStream::Real))
      .Append(rotate(-10, 0.2f))
      .Append(rotate(10, 0.2f).SetLoops(4, engine::LoopType::Yoyo))
      .Append(rotate(0, 0.2f))
      .SetUpdate(engine::TimeStream::Real);
  co_await shake;

  if (piggyAnimator) piggyAnimator->SetTrigger(Animate);
  const engine::AnimationClip* clip = piggyAnimator ? piggyAnimator->FindClip(kBreakClip) : nullptr;
  // A missing clip counts as zero length, leaving just the 0.1 second pause.
  co_await engine::WaitSeconds((clip ? clip->length : 0.f) + 0.1f, engine::TimeStream::Real);

  // The boost follows the fill shown on the image when there is one, so the bar must have been set
  // before the break. It takes the highest multiplier among the reached marks, starting from 1.
  for (auto& ref : thresholds_)
    if (PiggyBankThreshold* mark = ref.Get())
      if (mark->thresholdData.thresholdValue <= (fillImage ? fillImage->fillAmount() : FillAmount()))
        _activeBoost = std::max(_activeBoost, mark->thresholdData.multiplierValue);
  const int s = framework::GameEconomy::PiggyEarnedAmount();
  // A boost of 1.5 on 550 gems pays 825.
  const int payout = CeilToInt(static_cast<double>(_activeBoost) * s);
  // Five icons per unit of boost, rounded up: 1 gives 5, 1.5 gives 8, and 40 would give 200 but is
  // held at 50.
  const int icons = std::clamp(CeilToInt(static_cast<double>(_activeBoost) * 5), 0, kMaxBreakIcons);
  framework::UIManager* hub = framework::UIManager::Instance();
  framework::CurrencyUI* counter = hub ? hub->CurrencyUI() : nullptr;
  const engine::Vector3 from = currencyMoveTarget ? currencyMoveTarget->transform().position() : transform().position();
  // Paid and the bank emptied in one step and one write: neither a close nor a kill in between
  // can lose the gems or pay them twice.
  {
    // The group lasts until the closing brace, so the payment and the emptying must both stay
    // inside this block.
    framework::SaveGroup paid;
    if (counter)
      counter->AddMoney(payout, from, icons);
    else
      framework::GameEconomy::AdjustPlayerMoney(payout);
    framework::GameEconomy::SetPiggyEarnedAmount(0);
  }
  // The loop above can only raise the boost, so without this reset a later break would inherit it.
  _activeBoost = 1;
  UpdateTexts();
  SetFillBar(FillAmount(), false);
  Close();
}

// Throws the stored gems away without paying. The event is sent first, then the bar and texts are
// refreshed from the emptied store.
void PiggyBank::OnLoseButton() {
  if (_breaking) return;
  services::AnalyticsManager::CustomEventWithoutLevel(kDeclinedEvent);
  framework::GameEconomy::SetPiggyEarnedAmount(0);
  UpdateTexts();
  SetFillBar(0, false);
  _activeBoost = 1;
  Close();
}

}  // namespace menu
