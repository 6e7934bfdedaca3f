#pragma once
// Gem-priced upgrade cards with stored levels: each card belongs to an upgrade type, shows its
// price, lights a level bar, greys itself out while the gems do not cover the price and hides
// its price at the top level. The manager maps upgrade types to their cards and data.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/singleton.h"

namespace battle_ui {

enum class UpgradeType { Add = 0, Income = 1 };
const char* UpgradeTypeName(UpgradeType type);

struct IncrementalData {
  UpgradeType upgradeType = UpgradeType::Add;
  std::vector<int> values = {10, 12, 15, 20, 25};
  int increaseValue = 0;
  int startPrice = 0;

  // "UpgradeIndex_" + the type's name: upgrades bought, straight through the settings store.
  std::string Key() const;
  int CurrentIndex() const;
  void SetCurrentIndex(int value) const;
  int maxLevel() const { return static_cast<int>(values.size()); }
  int CurrentValue() const;
  // startPrice + increaseValue * i * (i + 1) / 2 for i upgrades bought.
  int CalculatePrice() const;
  int CurrentPrice() const { return CalculatePrice(); }
};
void from_json(const nlohmann::json& j, IncrementalData& d);

class IncrementalCard : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> currencyButton;
  engine::Ref<engine::GameObject> disabledCard;
  engine::Ref<engine::ui::Text> priceText;
  std::vector<engine::Ref<engine::GameObject>> closeOnMax;
  engine::Ref<engine::GameObject> maxText;
  std::shared_ptr<IncrementalData> incrementalData;
  bool maxedOut = false;
  engine::Event<> onCurrencyPurchase;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  IncrementalCard& UpdateCardData();
  // Replaces any earlier purchase action.
  IncrementalCard& OnCurrency(std::function<void()> action);
  virtual void CheckForMoney();
  virtual void OnDisabledCardClicked();
  virtual void CurrencyPurchase();
  virtual void SetLevel();
  virtual void ToggleMax(bool value);

 private:
  engine::EventToken moneyToken_ = 0;
  bool moneySubscribed_ = false;
  engine::EventToken actionToken_ = 0;
  bool hasAction_ = false;
};

class IncrementalLevelBar : public IncrementalCard {
 public:
  std::vector<engine::Ref<engine::GameObject>> levelBarObjects;
  void SetLevel() override;
};

class IncrementalManager : public framework::Singleton<IncrementalManager> {
 public:
  std::vector<engine::Ref<IncrementalCard>> incrementalList;

  void Awake() override;
  std::shared_ptr<IncrementalData> GetUpgradeData(UpgradeType type) const;
  IncrementalCard* GetUpgradeCard(UpgradeType type) const;

 private:
  std::map<UpgradeType, engine::Ref<IncrementalCard>> cards_;
  std::map<UpgradeType, std::shared_ptr<IncrementalData>> data_;
};

}  // namespace battle_ui
