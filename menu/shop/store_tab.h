#pragma once
// The menu's store tab: the shop built into the tab's page, its popups in the menu's popup
// layer and the piggy bank on the menu's piggy slot, with what the shop's grants need from the
// menu (an icon pool, the input blocker, a ticket counter beside the gem counter). It also
// connects the weapons tab's calls into the shop's popups and the prompts' switch to the tab.
#include "menu/menu_screen.h"
#include "menu/shop/shop_builder.h"

namespace menu {

ShopObjects BuildStoreTab(MenuScreen& screen);

}  // namespace menu
