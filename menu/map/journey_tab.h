#pragma once
// The journey tab's content: the map of levels (a snapping carousel of level cards from the
// "menu/map_cards" asset), its arrows and the start button.
namespace menu {

struct MenuScreen;

inline constexpr const char* kMapCardsAsset = "menu/map_cards";
inline constexpr const char* kMapScrollName = "MapScroll";
inline constexpr const char* kMapStartButtonName = "StartButtonFtueStartMap";
inline constexpr const char* kMapLeftArrowName = "MapLeftArrow";
inline constexpr const char* kMapRightArrowName = "MapRightArrow";

void BuildJourneyTab(MenuScreen& screen);

}  // namespace menu
