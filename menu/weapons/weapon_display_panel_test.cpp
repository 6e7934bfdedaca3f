/*
 * Opens the panel through the main menu's panel queue and checks which weapons appear, in what
 * order, and when it closes. The fixture builds the popup with its graphics and four weapons, so a
 * test only has to set flags and call Open. Fixture and panel share the weapon objects, so a flag
 * the panel clears is also seen through the fixture's list.
 */
#include "menu/weapons/weapon_display_panel.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/panel_manager.h"

namespace menu {
namespace {

class WeaponDisplayPanelTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;
  WeaponDisplayPanel* panel = nullptr;
  std::vector<std::shared_ptr<battle::WeaponStoreData>> weapons;

  void SetUp() override {
    engine::GameObject& root = e->CreateObject("Canvas");
    root.AddComponent<engine::ui::Canvas>();
    engine::GameObject& g = engine::ui::CreateUIObject(root, "WeaponDisplayPanel");
    // Inactive before the component is added, so OnEnable first runs when the queue opens the
    // panel, with references and weapons already set.
    g.SetActive(false);
    panel = g.AddComponent<WeaponDisplayPanel>();
    auto image = [&](const char* name) {
      engine::GameObject& c = engine::ui::CreateUIObject(g, name);
      return c.AddComponent<engine::ui::Image>();
    };
    panel->glow = image("Glow");
    panel->sunShine = image("SunShine");
    panel->haloLight = image("Halo");
    panel->weaponImage = image("Weapon");
    panel->claimButtonImage = image("Claim");
    panel->claimButton = panel->claimButtonImage->gameObject().AddComponent<engine::ui::Button>();
    panel->title = engine::ui::CreateUIObject(g, "Title").AddComponent<engine::ui::Text>();
    for (const char* name : {"Axe", "Bow", "Club", "Dagger"}) {
      auto w = std::make_shared<battle::WeaponStoreData>();
      w->weaponName = name;
      w->weaponSprite = std::string("weapon_") + name;
      weapons.push_back(w);
    }
    panel->weaponStoreDataList = weapons;
  }
  void Open() {
    framework::PanelManager::RequestQueueMainMenu(panel, nullptr, 0.2f);
    e->RunFrames(2);
  }
  bool Claimable() { return panel->claimButton->interactable(); }
};

TEST_F(WeaponDisplayPanelTest, OnlyTheNewlyGrantedWeaponsShowOnePerClaimThenItCloses) {
  // The flagged weapons are not neighbours, which shows that the others are skipped and the order
  // is kept.
  weapons[1]->bought = true;
  weapons[3]->bought = true;
  Open();
  ASSERT_TRUE(panel->gameObject().activeSelf());
  ASSERT_EQ(panel->ShownWeapons().size(), 2u);
  EXPECT_EQ(panel->ShownWeapons()[0]->weaponName, "Bow");
  EXPECT_EQ(panel->ShownWeapons()[1]->weaponName, "Dagger");
  EXPECT_FALSE(weapons[1]->bought) << "shown once per grant";
  EXPECT_EQ(panel->weaponStoreDataList.size(), 4u) << "the scene's list is kept";
  EXPECT_EQ(panel->title->text(), "Bow");
  EXPECT_FALSE(Claimable()) << "not during the first reveal";
  // The default reveal steps add up to 1.9 seconds, so the claim button is unlocked by then.
  e->RunSeconds(3);
  EXPECT_TRUE(Claimable());
  // Stands in for a press of the claim button, whose listener makes the same call. Swapping takes
  // 0.2 + 0.2 + 0.3 + 0.4 = 1.1 seconds, within the two that follow.
  panel->DisplayWeapon();
  e->RunSeconds(2);
  EXPECT_EQ(panel->title->text(), "Dagger");
  EXPECT_EQ(panel->weaponImage->sprite(), "weapon_Dagger");
  // The index is now 2, the number of weapons shown, so this call closes the panel.
  panel->DisplayWeapon();
  e->RunFrames(5);
  EXPECT_FALSE(panel->gameObject().activeSelf());

  // Granted again later: the same weapon shows again.
  weapons[1]->bought = true;
  Open();
  ASSERT_EQ(panel->ShownWeapons().size(), 1u);
  EXPECT_EQ(panel->ShownWeapons()[0]->weaponName, "Bow");
}

TEST_F(WeaponDisplayPanelTest, WithNothingGrantedItClosesRightAfterAppearing) {
  // No flag is set, so the close is asked for while the panel is still appearing and must be
  // carried out afterwards.
  Open();
  e->RunFrames(5);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(framework::PanelManager::CurrentPanel(), nullptr);
}

}  // namespace
}  // namespace menu
