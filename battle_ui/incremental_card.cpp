/*
 * Sells lasting upgrades on cards. The number of levels bought is stored in the settings under a
 * key for the upgrade type, and price, value and maxed state are all worked out from it. A
 * purchase spends the money, raises the stored index, redraws the card and then notifies the
 * subscriber. The manager indexes the cards and their data by type for lookup.
 */
#include "battle_ui/incremental_card.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle_ui/in_game_ui_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/json_bind.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/money_formatter.h"

namespace battle_ui {

// These names become part of the stored key, so changing one would lose the levels saved under it.
const char* UpgradeTypeName(UpgradeType type) { return type == UpgradeType::Income ? "Income" : "Add"; }

std::string IncrementalData::Key() const { return std::string("UpgradeIndex_") + UpgradeTypeName(upgradeType); }

int IncrementalData::CurrentIndex() const { return engine::Engine::Current().settings().GetInt(Key(), 0); }

void IncrementalData::SetCurrentIndex(int value) const { engine::Engine::Current().settings().SetInt(Key(), value); }

int IncrementalData::CurrentValue() const {
  if (values.empty()) return 0;
  // After the last purchase the index equals maxLevel, one past the end; the clamp then keeps the
  // last value.
  return values[std::clamp(CurrentIndex(), 0, maxLevel() - 1)];
}

int IncrementalData::CalculatePrice() const {
  const long long i = CurrentIndex();
  // With startPrice 10 and increaseValue 5, index 2 costs 10 + 5 x 2 x 3 / 2 = 25. The long long
  // index keeps the product from overflowing int before the division.
  return static_cast<int>(startPrice + increaseValue * i * (i + 1) / 2);
}

// A missing upgradeType is passed over silently; an unknown one is logged. Either way the field
// keeps what it had.
void from_json(const nlohmann::json& j, IncrementalData& d) {
  if (auto it = j.find("upgradeType"); it != j.end()) {
    if (it->is_number_integer() && (it->get<int>() == 0 || it->get<int>() == 1)) {
      d.upgradeType = static_cast<UpgradeType>(it->get<int>());
    } else if (it->is_string() && (*it == "Add" || *it == "Income")) {
      d.upgradeType = *it == "Income" ? UpgradeType::Income : UpgradeType::Add;
    } else {
      engine::log::Warning("IncrementalData: unknown upgradeType, kept Add");
    }
  }
  engine::GetIf(j, "values", d.values);
  engine::GetIf(j, "increaseValue", d.increaseValue);
  engine::GetIf(j, "startPrice", d.startPrice);
}

void IncrementalCard::Awake() {
  if (engine::ui::Button* b = currencyButton.Get()) b->onClick.AddListener([this] { CurrencyPurchase(); });
  UpdateCardData();
}

void IncrementalCard::OnEnable() {
  // Catches up with money changes made while the card was disabled and not subscribed.
  CheckForMoney();
  moneyToken_ = framework::GameEconomy::OnPlayerMoneyUpdate.Subscribe([this] { CheckForMoney(); });
  moneySubscribed_ = true;
}

void IncrementalCard::OnDisable() {
  if (moneySubscribed_) framework::GameEconomy::OnPlayerMoneyUpdate.Unsubscribe(moneyToken_);
  moneySubscribed_ = false;
}

IncrementalCard& IncrementalCard::UpdateCardData() {
  CheckForMoney();
  if (priceText && incrementalData) {
    priceText->SetText(framework::MoneyFormatter::FormatMoney(incrementalData->CalculatePrice(), "", nullptr, 3));
  }
  SetLevel();
  return *this;
}

IncrementalCard& IncrementalCard::OnCurrency(std::function<void()> action) {
  // The card holds one action at a time: a new one replaces the last, and an empty one just
  // removes it.
  if (hasAction_) onCurrencyPurchase.Unsubscribe(actionToken_);
  hasAction_ = false;
  if (action) {
    actionToken_ = onCurrencyPurchase.Subscribe(std::move(action));
    hasAction_ = true;
  }
  return *this;
}

void IncrementalCard::CheckForMoney() {
  if (!disabledCard || !incrementalData) return;
  // A maxed card stays covered however much money the player has.
  const bool cannotBuy = !framework::GameEconomy::HasPlayerEnoughMoney(incrementalData->CalculatePrice()) || maxedOut;
  disabledCard->SetActive(cannotBuy);
}

void IncrementalCard::OnDisabledCardClicked() {
  engine::CompleteTweens(transform());
  engine::ShakeRotation(transform(), 0.2f, 20, 6, 10, engine::ShakeFade::FadeOut);
}

void IncrementalCard::CurrencyPurchase() {
  if (!incrementalData) return;
  // The cover doubles as the purchase gate: while it shows, for lack of money or at the maximum, a
  // click only shakes the card.
  if (disabledCard && disabledCard->activeSelf()) {
    OnDisabledCardClicked();
    return;
  }
  const int price = incrementalData->CalculatePrice();
  // Spend first: the stored level goes up only for gems actually paid.
  auto* ui = InGameUIManager::Instance();
  framework::CurrencyUI* currency = ui ? ui->CurrencyUI() : nullptr;
  if (!currency || !currency->SpendMoney(price, false)) {
    engine::log::Warning("IncrementalCard: the purchase was not paid, the level stays");
    UpdateCardData();
    return;
  }
  // Raised before the redraw, which reads the stored index for the next price and the maxed state.
  incrementalData->SetCurrentIndex(incrementalData->CurrentIndex() + 1);
  UpdateCardData();

  // Ends the effects of a previous purchase first, so quick clicks do not start the new scaling
  // from a half-shrunk card.
  engine::CompleteTweens(transform());
  engine::ShakeRotation(transform(), 0.25f, 10, 3, 90, engine::ShakeFade::FadeOut).SetLink(gameObject());
  engine::Scale(transform(), 0.8f, 0.2f)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::Linear)
      .SetLink(gameObject());
  // Last, so that the subscriber already finds the new level stored.
  if (onCurrencyPurchase.HasSubscribers()) onCurrencyPurchase.Raise();
}

void IncrementalCard::SetLevel() {
  if (incrementalData) ToggleMax(incrementalData->CurrentIndex() >= incrementalData->maxLevel());
}

void IncrementalCard::ToggleMax(bool value) {
  for (auto& o : closeOnMax) {
    if (o) o->SetActive(!value);
  }
  // Must be set before CheckForMoney, which reads it to decide on the cover.
  maxedOut = value;
  CheckForMoney();
  if (maxText) maxText->SetActive(value);
}

void IncrementalLevelBar::SetLevel() {
  if (!incrementalData) return;
  const int maxLevel = incrementalData->maxLevel();
  // With too few bar objects the method leaves before touching any, as the loop below indexes up
  // to maxLevel - 1.
  if (static_cast<int>(levelBarObjects.size()) < maxLevel) {
    engine::log::Error("Max level should be less or equal than total level bar objects!");
    return;
  }
  const int index = incrementalData->CurrentIndex();
  for (int k = 0; k < maxLevel; ++k) {
    // Lights one object for each level bought: index 2 shows objects 0 and 1 and hides the rest up
    // to maxLevel.
    if (levelBarObjects[k]) levelBarObjects[k]->SetActive(k < index);
  }
  ToggleMax(index >= static_cast<int>(levelBarObjects.size()) - 1);
}

void IncrementalManager::Awake() {
  for (auto& ref : incrementalList) {
    IncrementalCard* card = ref.Get();
    if (!card || !card->incrementalData) continue;
    const UpgradeType type = card->incrementalData->upgradeType;
    engine::log::Info(UpgradeTypeName(type));
    // If two cards share a type, the later one in the list replaces the earlier in both maps.
    cards_[type] = card;
    data_[type] = card->incrementalData;
  }
}

std::shared_ptr<IncrementalData> IncrementalManager::GetUpgradeData(UpgradeType type) const {
  auto it = data_.find(type);
  return it == data_.end() ? nullptr : it->second;
}

IncrementalCard* IncrementalManager::GetUpgradeCard(UpgradeType type) const {
  auto it = cards_.find(type);
  // Null covers both a type with no card and a card whose reference no longer resolves.
  return it == cards_.end() ? nullptr : it->second.Get();
}

}  // namespace battle_ui
