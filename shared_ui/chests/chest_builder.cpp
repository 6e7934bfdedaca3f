/*
 * Builds the chest screen and its chests as object trees and fills in the references between them.
 * FillChestScreen puts the runner, the card draw, the properties of each rarity and the shared
 * captions and buttons on one root. FillChest makes a chest's looks first, then hangs four steps
 * below it and lists them in playing order. The step helpers take the chest as well as the parent
 * object, because the pictures made inside the steps are stored in the chest's own fields, where
 * ChestButton finds them to set sprites.
 */
#include "shared_ui/chests/chest_builder.h"

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/storage/assets.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_reward_panel.h"
#include "shared_ui/chests/chest_seq_choose_chest.h"
#include "shared_ui/chests/chest_seq_open_cards.h"
#include "shared_ui/chests/chest_seq_return_chest.h"
#include "shared_ui/chests/chest_seq_show_cards.h"
#include "shared_ui/chests/chest_sequence_manager.h"
#include "shared_ui/chests/opened_card_panel.h"

namespace shared_ui {

namespace {

using engine::GameObject;
using engine::Vector2;
using battle::Rarity;
using namespace engine::ui::build;
// The chests' looks let presses through to the chest's own button or the tap catcher.
constexpr Presses kPass = Presses::PassThrough;

constexpr const char* kChestProbabilitiesAsset = "chests/chest_probabilities";
// Indexed by the number of the rarity, so the order must follow battle::Rarity. There are three
// tables for four rarities, hence the cap at index 2 in FillChestScreen.
constexpr const char* kCardAssets[] = {"chests/common_chest_cards", "chests/rare_chest_cards",
                                       "chests/epic_chest_cards"};
constexpr Rarity kRarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};

// Sprite and animator names are built from this: when RarityName gives "Rare", the opened look is
// "chest_rare_opened". The cast to unsigned char matters because std::tolower is undefined for
// negative char values.
std::string Lower(Rarity r) {
  std::string s = battle::RarityName(r);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The inner anchors are fractions of the card, so one layout serves both sizes in use. The icon is
// a square of 0.7 of the card's width: 294 on the 420 wide reveal card, 161 on the 230 wide cards
// of ShowStep.
OpenedCardPanel& CardView(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size) {
  GameObject& g = Rect(parent, name, {0.5f, 0.5f}, pos, size);
  auto* view = g.AddComponent<OpenedCardPanel>();
  view->color = &Picture(g, "card_common", kPass);
  GameObject& icon = Rect(g, "Icon", {0.5f, 0.6f}, {0, 0}, {size.x * 0.7f, size.x * 0.7f});
  view->icon = &Picture(icon, "", kPass);
  view->name = &Label(g, "Name", "", {0.5f, 0.25f}, {0, 0}, {size.x, 60}, 40);
  view->count = &Label(g, "Count", "", {0.5f, 0.1f}, {0, 0}, {size.x, 60}, 44);
  view->type = &Label(g, "Type", "", {0.5f, 0.95f}, {0, 0}, {size.x, 50}, 32);
  // A snapshot of the place Rect gave the card; code that moves the card later in the build must
  // update it too.
  view->_startPos = g.transform().position();
  g.SetActive(false);
  return *view;
}

// The step's object is switched off while still being built, so no step is active when the chest
// first wakes. Children can still be added to it afterwards, as ReturnStep does.
template <class Step>
Step& StepObject(GameObject& steps, const std::string& name) {
  GameObject& g = Fill(steps, name);
  auto* step = g.AddComponent<Step>();
  g.SetActive(false);
  return *step;
}

// Both variants share this layout and are handled through the base pointer; the flag picks only
// the class, the object's name and the fixed weapon.
ChestSeqOpenCards& RevealStep(ChestButton& chest, GameObject& steps, bool tutorial) {
  GameObject& g = Fill(steps, tutorial ? "FtueOpenCards" : "OpenCards");
  ChestSeqOpenCards* step = tutorial ? g.AddComponent<ChestSeqFTUEOpenCards>() : g.AddComponent<ChestSeqOpenCards>();
  GameObject& big = Rect(g, "BigChest", {0.5f, 0.5f}, {0, 0}, {600, 600});
  chest.chestStep2Image = &Picture(big, "chest_common_opened", kPass);
  step->chestTf = big.GetComponent<engine::ui::RectTransform>();
  step->cardLeftCount = &Label(g, "CardsLeft", "", {0.5f, 0.5f}, {0, -360}, {300, 80}, 56);
  GameObject& spawn = Rect(g, "CardSpawnPoint", {0.5f, 0.5f}, {0, 0}, {10, 10});
  step->cardSpawnPoint = spawn.GetComponent<engine::ui::RectTransform>();
  step->openedCardPanel = &CardView(g, "Card", {0, 0}, {420, 560});
  // The cast holds because the same flag chose the derived class above. If the weapon list is
  // missing or empty, weaponStoreData keeps its initial value; otherwise the tutorial gets the
  // first weapon of the list.
  if (tutorial) {
    auto* ftue = static_cast<ChestSeqFTUEOpenCards*>(step);
    if (auto list = g.engine().assets().Load<battle::WeaponStoreDataList>(ChestRewardPanel::kWeaponListAsset))
      if (!list->WeaponStoreDatas.empty()) ftue->weaponStoreData = list->WeaponStoreDatas.front();
  }
  g.SetActive(false);
  return *step;
}

ChestSeqShowCards& ShowStep(ChestButton& chest, GameObject& steps, bool inGame) {
  GameObject& g = Fill(steps, "ShowCards");
  ChestSeqShowCards* step = inGame ? g.AddComponent<ChestSeqInGameShowCards>() : g.AddComponent<ChestSeqShowCards>();
  GameObject& back = Rect(g, "Chest", {0.5f, 0.5f}, {0, -500}, {360, 360});
  chest.chestStep3Image = &Picture(back, "chest_common_opened", kPass);
  const Vector2 size{230, 310};
  // Four cards in a row centred on x = 0, at -375, -125, 125 and 375. The stride of 250 with cards
  // 230 wide leaves gaps of 20. Four is also the default cardCount of ChestButton.
  for (int i = 0; i < 4; ++i) {
    const Vector2 pos{-375.f + 250.f * static_cast<float>(i), 350};
    step->CardPanels.emplace_back(&CardView(g, "Card" + std::to_string(i), pos, size));
  }
  g.SetActive(false);
  return *step;
}

ChestSequence& ReturnStep(ChestButton& chest, GameObject& steps) {
  auto& step = StepObject<ChestSeqReturnChest>(steps, "ReturnChest");
  GameObject& image = Rect(step.gameObject(), "Chest", {0.5f, 0.5f}, {0, 0}, {300, 300});
  chest.chestStep4Image = &Picture(image, "chest_common_opened", kPass);
  // Hidden separately from the step's object, so activating the step does not by itself show this
  // picture.
  image.SetActive(false);
  return step;
}

}  // namespace

// ---------------------------------------------------------------- the screen

ChestSequenceManager& FillChestScreen(GameObject& root) {
  engine::Engine& e = root.engine();
  Stretch(root);
  Picture(root, "", engine::Color{0, 0, 0, 0.75f});  // nothing behind takes presses
  auto* runner = root.AddComponent<ChestSequenceManager>();
  root.AddComponent<ChestRewardPanel>();

  runner->ChestProbabilities = e.assets().Load<ChestProbabilitySO>(kChestProbabilitiesAsset);
  for (Rarity r : kRarities) {
    ChestProperties p;
    // Legendary chests draw from the epic table (which has no Legendary row).
    const int table = std::min(static_cast<int>(r), 2);
    // Common, Rare, Epic and Legendary give table 0, 1, 2 and 2, so the last two load the same
    // asset while keeping their own looks.
    p.CardProbabilitySo = e.assets().Load<CardProbabilitySO>(kCardAssets[table]);
    p.hasSpecificRarity = true;
    p.ChestRarity = r;
    p.chestOpeningAnimator = "chest_" + Lower(r);
    p.openedChest = "chest_" + Lower(r) + "_opened";
    p.closedChest = "chest_" + Lower(r) + "_closed";
    // Both lists are filled in the same pass, so an equal position in each stands for the same
    // rarity.
    runner->RarityChestProperties.content.push_back(p);
    runner->RarityCardColorList.content.push_back("card_" + Lower(r));
  }

  // Made before the captions, the menu button and the tap catcher, because siblings made later lie
  // over it. ChestContent looks it up by this exact name.
  Fill(root, "Content");
  GameObject& openPos = Rect(root, "OpenChestPos", {0.5f, 0.5f}, {0, -450}, {10, 10});
  runner->OpenChestPos = openPos.GetComponent<engine::ui::RectTransform>();
  runner->tapToOpenText = &Label(root, "TapToOpenText", ChestSequenceManager::kTapToOpen, {0.5f, 0.5f}, {0, 400},
                                 {900, 120}, 72);
  runner->tapToOpenText->gameObject().SetActive(false);
  runner->tapToContinueText = &Label(root, "TapToContinueText", ChestSequenceManager::kTapToContinue, {0.5f, 0},
                                     {0, 160}, {900, 100}, 56);
  runner->tapToContinueText->gameObject().SetActive(false);

  GameObject& menu = Rect(root, kChestMenuButtonName, {0.5f, 0}, {0, 300}, {460, 140});
  Picture(menu, "button_menu");
  runner->menuButton = menu.AddComponent<engine::ui::Button>();
  Label(menu, "Text", "MAIN MENU", {0.5f, 0.5f}, {0, 0}, {440, 100}, 48);
  menu.SetActive(false);

  // Last: over everything of the screen while a step waits for taps.
  GameObject& tap = Fill(root, kChestTapButtonName);
  // Alpha 0 keeps the catcher invisible, and without kPass it takes the presses itself. It starts
  // inactive, as it would otherwise cover the chests and the menu button.
  Picture(tap, "", engine::Color{0, 0, 0, 0});
  runner->TapButton = tap.AddComponent<engine::ui::Button>();
  tap.SetActive(false);
  return *runner;
}

// Each builder makes its object whole before any of it wakes (one Instantiate), so a screen
// or chest made during play starts complete.
ChestSequenceManager& BuildChestScreen(GameObject& parent, const std::string& name) {
  // The callback sets this, so the dereference below relies on Instantiate running it before
  // returning.
  ChestSequenceManager* runner = nullptr;
  parent.engine().Instantiate([&](GameObject& root) { runner = &FillChestScreen(root); }, &parent, name);
  return *runner;
}

// When the runner has no child named "Content", its own object is returned, so callers always get
// a usable parent.
GameObject& ChestContent(ChestSequenceManager& runner) {
  GameObject* content = runner.transform().Find("Content") ? &runner.transform().Find("Content")->gameObject() : nullptr;
  return content ? *content : runner.gameObject();
}

// ---------------------------------------------------------------- a chest

static ChestButton& FillChest(GameObject& g, ChestStepKind kind, Vector2 anchoredPosition, Vector2 size) {
  Place(g, {0.5f, 0.5f}, anchoredPosition, size);
  // An invisible picture over the whole chest gives its button an area to press; the looks above
  // it are made with kPass so that they do not swallow the press.
  Picture(g, "", engine::Color{0, 0, 0, 0});
  auto* chest = g.AddComponent<ChestButton>();
  chest->button = g.AddComponent<engine::ui::Button>();
  chest->RectTransform = g.GetComponent<engine::ui::RectTransform>();
  chest->chestOpeningAnimator = g.AddComponent<engine::Animator>();

  GameObject& closed = Fill(g, "Closed");  // first child: its size is the chest's look
  chest->closedChest = &Picture(closed, "chest_common_closed", kPass);
  GameObject& opened = Fill(g, "Opened");
  chest->openedChest = &Picture(opened, "chest_common_opened", kPass);
  // Matches the initial _isOpened = false of ChestButton: closed look on, opened look off, as
  // SetIsOpened(false) would leave them.
  opened.SetActive(false);
  GameObject& lock = Fill(g, "Lock");
  chest->lockedChest = &Picture(lock, "chest_lock", kPass);
  GameObject& badge = Rect(g, "RewardIcon", {0.5f, 0}, {0, -40}, {120, 120});
  chest->RewardIcon = &Picture(badge, "RewardIcon", kPass);
  badge.SetActive(false);
  chest->chestText = &Label(g, "Caption", "", {0.5f, 1}, {0, 120}, {800, 100}, 64);
  chest->chestText->gameObject().SetActive(false);
  GameObject& big = Rect(g, "BigChestRect", {0.5f, 0.5f}, {0, 0}, {600, 600});
  chest->BigChestRect = big.GetComponent<engine::ui::RectTransform>();

  GameObject& steps = Fill(g, "Steps");
  // Each kind ends up with four steps: choose, reveal, show, return. A Daily chest, for example,
  // gets ChestSeqMainMenuChooseChestDaily, ChestSeqOpenCards, ChestSeqShowCards and
  // ChestSeqMainMenuReturnChest.
  std::vector<ChestSequence*> list;
  const bool tutorial = kind == ChestStepKind::Tutorial;
  if (kind == ChestStepKind::Bundle) list.push_back(&StepObject<ChestSeqMainMenuChooseChestBundle>(steps, "ChooseChest"));
  else if (tutorial) list.push_back(&StepObject<ChestSeqFTUEChooseChest>(steps, "ChooseChest"));
  else if (kind == ChestStepKind::Daily) list.push_back(&StepObject<ChestSeqMainMenuChooseChestDaily>(steps, "ChooseChest"));
  else list.push_back(&StepObject<ChestSeqChooseChest>(steps, "ChooseChest"));
  list.push_back(&RevealStep(*chest, steps, tutorial));
  // Tutorial chests share the last two steps with Level chests and differ from them only in
  // choosing and revealing.
  const bool inLevel = kind == ChestStepKind::Level || tutorial;
  list.push_back(&ShowStep(*chest, steps, inLevel));
  if (inLevel) list.push_back(&ReturnStep(*chest, steps));
  else if (kind == ChestStepKind::Bundle)
    list.push_back(&StepObject<ChestSeqMainMenuReturnChestBundle>(steps, "ReturnChest"));
  else list.push_back(&StepObject<ChestSeqMainMenuReturnChest>(steps, "ReturnChest"));
  // ChestButton::OnEnable walks this list to hand each step the shared data, so it must be
  // complete before the chest wakes. Building inside the single Instantiate of BuildChest ensures
  // that.
  for (ChestSequence* s : list) chest->chestSequenceData->chestSequences.emplace_back(s);
  chest->chestSequenceData->chestButton = chest;
  return *chest;
}

ChestButton& BuildChest(GameObject& parent, const std::string& name, ChestStepKind kind, Vector2 anchoredPosition,
                        Vector2 size) {
  ChestButton* chest = nullptr;
  parent.engine().Instantiate([&](GameObject& g) { chest = &FillChest(g, kind, anchoredPosition, size); }, &parent,
                              name);
  return *chest;
}

}  // namespace shared_ui
