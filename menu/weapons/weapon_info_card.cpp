/*
 * Fills the card from the WeaponStore that the state manager reports as equipped, and passes a
 * press of the upgrade button on to that same store. UpdateInfoCard sets the view anew from the
 * store on each call, so it does not depend on what was shown before; here it runs on start, on
 * enabling and on money updates while enabled. WeaponButton is separate and only swaps two
 * pictures.
 */
#include "menu/weapons/weapon_info_card.h"

#include <algorithm>

#include "framework/economy/game_economy.h"
#include "framework/extensions/to_text.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"

namespace menu {

namespace {
void Show(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void WeaponInfoCard::Start() {
  // Added in Start and not in OnEnable, so enabling the card again does not add a second listener
  // and upgrade twice per press.
  if (auto* b = upgradeButton.Get()) b->onClick.AddListener([this] { UpgradeWeapon(); });
  UpdateInfoCard();
}

void WeaponInfoCard::OnEnable() {
  // Held only while the card is enabled; OnDisable drops it.
  moneySub_ = engine::Subscription<>(framework::GameEconomy::OnPlayerMoneyUpdate, [this] { UpdateInfoCard(); });
  UpdateInfoCard();
}

void WeaponInfoCard::OnDisable() { moneySub_.Reset(); }

void WeaponInfoCard::UpgradeWeapon() {
  WeaponStateManager* manager = WeaponStateManager::Instance();
  if (WeaponStore* equipped = manager ? manager->EquippedWeapon() : nullptr) equipped->OnClickUpgradeButton();
}

void WeaponInfoCard::UpdateInfoCard() {
  // Brings back what an earlier call without a weapon had hidden; the steps below then hide the
  // parts that do not apply.
  for (auto& g : weaponInfoObjectList) Show(g.Get(), true);
  WeaponStateManager* manager = WeaponStateManager::Instance();
  WeaponStore* card = manager ? manager->EquippedWeapon() : nullptr;
  if (!card || !card->WeaponStoreData()) {
    for (auto& g : weaponInfoObjectList) Show(g.Get(), false);
    return;
  }
  if (auto* t = weaponNameLabel.Get()) t->SetText(card->WeaponStoreData()->weaponName);
  const auto& stats = card->WeaponInGameStatData();
  if (stats && !stats->WeaponLevelData.empty()) {
    // Keeps the level inside the table: with five entries, level 7 reads entry 4 and level -1
    // reads entry 0. The check for an empty table must come first, as the upper bound would
    // otherwise be -1.
    const int c = std::clamp(card->CurrentWeaponLevel(), 0, static_cast<int>(stats->WeaponLevelData.size()) - 1);
    const auto& level = stats->WeaponLevelData[static_cast<std::size_t>(c)];
    if (auto* t = powerLabel.Get()) t->SetText(framework::ToText(level.power));
    if (auto* t = lengthLabel.Get()) t->SetText(framework::ToText(level.length));
  }
  if (auto* a = abilitySprite.Get()) {
    a->gameObject().SetActive(true);
    using Skill = battle::WeaponInGameStatData::WeaponSkill;
    // Without stats the skill counts as none, and a value the switch does not list keeps the same
    // picture.
    const Skill s = stats ? stats->Skill : Skill::SKILL_NONE;
    const std::string* sprite = &spriteSkillNone;
    switch (s) {
      case Skill::SKILL_FIRE: sprite = &spriteSkillFire; break;
      case Skill::SKILL_FREEZE: sprite = &spriteSkillFreeze; break;
      case Skill::SKILL_SHOCK: sprite = &spriteSkillShock; break;
      case Skill::SKILL_POISON: sprite = &spriteSkillPoison; break;
      default: break;
    }
    a->SetSprite(*sprite);
    if (auto* t = skillLabel.Get()) t->SetText(battle::WeaponInGameStatData::SkillNameOf(s));
  }
  Show(blueprintLabel.Get(), true);
  Show(maxLevelText.Get(), false);
  if (auto* bar = fillBar.Get()) {
    bar->SetFillAmount(card->GetBlueprintFillAmount());
    bar->SetColor(card->GetBlueprintFillColor());
  }
  const bool max = card->IsMaxLevel();
  // At the top level the max text replaces the blueprint count, and the blueprint card, arrow and
  // button go. Below it, button and arrow both follow CanBuy, so they appear together.
  if (max) {
    Show(blueprintLabel.Get(), false);
    Show(maxLevelText.Get(), true);
    Show(blueprintCard.Get(), false);
    Show(upgradeArrow.Get(), false);
    if (auto* b = upgradeButton.Get()) b->gameObject().SetActive(false);
  } else {
    if (auto* label = blueprintLabel.Get())
      if (auto* t = label->GetComponent<engine::ui::Text>()) t->SetText(card->GetBlueprintText());
    Show(blueprintCard.Get(), true);
    const bool canBuy = card->CanBuy();
    if (auto* b = upgradeButton.Get()) b->gameObject().SetActive(canBuy);
    Show(upgradeArrow.Get(), canBuy);
  }
  if (auto* t = priceText.Get()) t->SetText(max ? "MAX" : card->GetWeaponPrice());
}

void WeaponButton::SwitchImage() {
  // Flipped first, so the pictures follow the new state: the first call shows the pressed one.
  pressed = !pressed;
  Show(buttonNormalImage.Get(), !pressed);
  Show(buttonPressedImage.Get(), pressed);
}

}  // namespace menu
