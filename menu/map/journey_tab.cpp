/*
 * Builds the journey page: a carousel of level cards, two arrows and the start button, and wires
 * the components that run them. All of them share one card list and one selected index: MapSwitch
 * writes the index from the carousel's page, and StartMap reads it when a start is asked for. The
 * real button and the guidance's channel both end in StartMap::StartScene. The code here only
 * creates and connects; the card views are made later, in MapCardSwipe::Start.
 */
#include "menu/map/journey_tab.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/storage/assets.h"
#include "engine/ui/builders.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_snap.h"
#include "framework/core/value_so.h"
#include "framework/events/base_game_event_listener.h"
#include "framework/events/game_event_channels.h"
#include "framework/ui/ui_manager.h"
#include "menu/effects/button_animation.h"
#include "menu/map/map_card.h"
#include "menu/map/map_card_initializer.h"
#include "menu/map/map_card_so.h"
#include "menu/map/map_card_swipe.h"
#include "menu/map/map_level_manager.h"
#include "menu/map/map_switch.h"
#include "menu/map/start_map.h"
#include "menu/menu_screen.h"

namespace menu {

using engine::GameObject;
using namespace engine::ui::build;

namespace {

constexpr engine::Vector2 kCardSize{760, 1000};

// Serves as the template that MapCardSwipe instantiates for each record. Texts and picture are
// left blank here and filled by UpdateCardProperties. The lock is made last so that it covers the
// whole card, and its raycasts are off so it does not stop a drag on a locked card.
void MapCardView(GameObject& g) {
  engine::ui::EnsureRectTransform(g).SetSizeDelta(kCardSize);
  Picture(g, "map_card_background");
  auto* card = g.AddComponent<MapCard>();
  GameObject& picture = Rect(g, "MapImage", {0.5f, 0.62f}, {0, 0}, {680, 560});
  card->mapImage = &Picture(picture, "");
  card->mapNameLabel = &Label(g, "MapName", "", {0.5f, 0.24f}, {0, 0}, {700, 90}, 64);
  card->mapDescLabel = &Label(g, "MapDesc", "", {0.5f, 0.12f}, {0, 0}, {700, 120}, 36);
  GameObject& lock = Rect(g, "MapLock", {0.5f, 0.5f}, {0, 0}, kCardSize);
  Picture(lock, "map_card_lock", engine::Color{0, 0, 0, 0.6f}).SetRaycastTarget(false);
  card->mapLock = &lock;
}

}  // namespace

// The journey tab, scene and canvas are used without a check, so they must exist before this call.
void BuildJourneyTab(MenuScreen& screen) {
  GameObject& page = *screen.journeyTab;
  engine::Engine& engine = screen.scene->engine();
  std::shared_ptr<MapCardManagerSO> cards = engine.assets().Load<MapCardManagerSO>(kMapCardsAsset);
  // An empty list stands in for an asset that failed to load, so the components below share a
  // valid pointer and simply see a count of 0.
  if (!cards) cards = std::make_shared<MapCardManagerSO>();
  if (auto* hub = screen.canvas->GetComponent<framework::UIManager>()) hub->mapCardManager = cards;
  auto selected = std::make_shared<framework::IntSO>();  // one selection for the whole map

  // Made on the page itself, so the card views exist before the carousel lays them out.
  auto* swipe = page.AddComponent<MapCardSwipe>();
  // Has to exist before MapCardSwipe::Start runs, because that looks up the instance to register
  // each view.
  auto* levels = page.AddComponent<MapLevelManager>();
  levels->mapCardManagerSo = cards;

  GameObject& map = Rect(page, kMapScrollName, {0.5f, 0.55f}, {0, 0}, {1080, 1100});
  GameObject& content = Rect(map, "Cards", {0.5f, 0.5f}, {0, 0}, {1080, 1100});
  auto* snap = map.AddComponent<engine::ui::ScrollSnap>();
  Picture(map, "", engine::Color{0, 0, 0, 0});  // catches the drags
  snap->SetContent(content.GetComponent<engine::ui::RectTransform>());
  snap->SetAxis(engine::ui::SnapAxis::Horizontal);
  // Cards are 760 wide, so a spacing of 860 leaves a gap of 100. With one card centred in the 1080
  // view, the next begins 480 from the centre and shows 60 at the edge.
  snap->SetPageSpacing(860);
  swipe->mapCardManager = cards;
  swipe->mapCardParent = &content;
  swipe->mapCardTemplate = MapCardView;

  auto* init = page.AddComponent<MapCardInitializer>();
  init->scrollSnap = snap;
  init->mapCardManagerSo = cards;
  init->currentLevelIndex = selected;

  GameObject& controls = Rect(page, "MapControls", {0.5f, 0.14f}, {0, 0}, {1080, 220});
  GameObject& startObject = Rect(controls, kMapStartButtonName, {0.5f, 0.5f}, {0, 0}, {520, 200});
  engine::ui::Button& start = MakeButton(startObject, "button_start");
  startObject.AddComponent<ButtonAnimation>();
  auto& startLabel = Label(startObject, "StartText", "START", {0.5f, 0.5f}, {0, 0}, {500, 180}, 72);
  // Shares the button with the START label; MapSwitch shows one of the two. It is shifted 40 to
  // the right and made narrower to leave room for the skull.
  auto& challengeLabel = Label(startObject, "ChallengeText", "CHALLENGE", {0.5f, 0.5f}, {40, 0}, {420, 180}, 64);
  GameObject& skull = Rect(startObject, "Skull", {0.15f, 0.5f}, {0, 0}, {110, 110});
  auto& skullImage = Picture(skull, "icon_skull");
  skullImage.SetRaycastTarget(false);
  engine::ui::Button& left = TextButton(page, kMapLeftArrowName, "arrow_left", "<", {0.08f, 0.55f}, {0, 0}, {140, 200});
  engine::ui::Button& right =
      TextButton(page, kMapRightArrowName, "arrow_right", ">", {0.92f, 0.55f}, {0, 0}, {140, 200});

  // Placed on the controls object and not on the button, because MapSwitch switches the button's
  // object off on the closing card, and a component there would go off with it.
  auto* startMap = controls.AddComponent<StartMap>();
  startMap->mapCardManagerSo = cards;
  startMap->currentIndex = selected;
  startMap->startButtonImage = startObject.GetComponent<engine::ui::Image>();
  startMap->button = &start;
  engine::Ref<StartMap> startRef(startMap);
  start.onClick.AddListener([startRef] {
    if (StartMap* m = startRef.Get()) m->StartScene();
  });

  // The guidance's copy of the start button starts the map as the button does.
  auto* onStart = controls.AddComponent<framework::VoidListener>();
  onStart->gameEvent = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kFtueStartMapChannel);
  onStart->eventResponse.AddListener([startRef](const framework::Void&) {
    if (StartMap* m = startRef.Get()) m->StartScene();
  });

  // Also kept off the button it hides, otherwise it could not bring the button back when the
  // player leaves the closing card.
  auto* watcher = controls.AddComponent<MapSwitch>();
  watcher->scrollSnap = snap;
  watcher->mapCardManagerSo = cards;
  watcher->startButton = &start;
  watcher->startButtonLabel = &startLabel;
  watcher->startButtonChallengeLabel = &challengeLabel;
  watcher->skullImage = &skullImage;
  watcher->leftButton = &left;
  watcher->rightButton = &right;
  // Must be the same object StartMap reads, or the button would start a different card from the
  // one in view.
  watcher->currentMapIndex = selected;
  watcher->startMap = startMap;
}

}  // namespace menu
