#pragma once
// Remote values of the level end: the gem amounts of the end panels' gem buttons and the
// chest percentages (which nothing reads).
namespace battle_ui {

struct EndGameRemoteValues {
  int GemAmountDefeat = 0;
  int GemAmountSuccess = 0;
  int RwGemAmountDefeat = 0;
  int RwGemAmountSuccess = 0;
  float ChestPercentageCommon = 0;
  float ChestPercentageRare = 0;
  float ChestPercentageEpic = 0;
};

}  // namespace battle_ui
