/*
 * Builds the level list in code: a canvas with a title, a scroll view and a LevelUIController that
 * fills the view's content. LevelButton is the pattern for a single entry, and the controller
 * instantiates it for every level when it starts. The controller gets its pattern, content, count
 * and load function here, before its Start reads them. A press comes back through the load
 * function to the GameManager, by scene name.
 */
#include "devtools/level_select_scene.h"

#include <string>

#include "devtools/level_ui.h"
#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/flow/game_manager.h"
#include "scenes/level_scene.h"
#include "scenes/scenes.h"

namespace devtools {
namespace {

// One button: its number, and the three status panels under "StatusHolder".
void LevelButton(engine::GameObject& g) {
  // Reuses a RectTransform the object already has and adds one otherwise, so the pattern works
  // with either kind of object.
  auto* rect = g.GetComponent<engine::ui::RectTransform>();
  if (!rect) rect = g.AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta({200, 200});
  engine::ui::build::MakeButton(g, "button_green");
  // Built before the captions, because LevelUI takes the first Text it finds below the button as
  // the number. The text stays empty until Setup writes it.
  engine::ui::build::Label(g, "LevelText", "", {0.5f, 0.6f}, {0, 0}, {180, 90}, 64);
  engine::GameObject& holder = engine::ui::build::Rect(g, "StatusHolder", {0.5f, 0.2f}, {0, 0}, {180, 50});
  struct Status {
    const char* name;
    const char* caption;
    engine::Color color;
  };
  for (const Status& s : {Status{"SuccessPanel", "done", {0.3f, 0.8f, 0.35f, 1}},
                          Status{"CurrentLevelPanel", "next", {1, 0.8f, 0.2f, 1}},
                          Status{"LockedPanel", "locked", {0.5f, 0.5f, 0.5f, 1}}}) {
    engine::GameObject& panel = engine::ui::build::Fill(holder, s.name);
    engine::ui::build::Picture(panel, "panel_background", s.color);
    engine::ui::build::Label(panel, "Caption", s.caption, {0.5f, 0.5f}, {0, 0}, {180, 50}, 36);
    // The panels start hidden; LevelUI::Setup shows the one that fits the level's stage.
    panel.SetActive(false);
  }
  // Added last, since LevelUI's Awake looks up the text, the button and the panels by their paths
  // under StatusHolder.
  g.AddComponent<LevelUI>();
}

}  // namespace

void BuildLevelSelectScene(engine::Scene& scene) {
  engine::GameObject& canvas = scene.CreateObject("LevelSelectCanvas");
  canvas.AddComponent<engine::ui::Canvas>()->SetReferenceResolution({1080, 1920});
  engine::ui::build::Label(canvas, "Title", "Levels", {0.5f, 1}, {0, -120}, {900, 120}, 72);
  engine::GameObject& view = engine::ui::build::Rect(canvas, "Scroll View", {0.5f, 0.5f}, {0, -80}, {1000, 1560});
  engine::GameObject& content = engine::ui::build::Rect(view, "Content", {0.5f, 1}, {0, 0}, {1000, 2000});
  // With the pivot on the top edge the content hangs down from the top of the view. Its height of
  // 2000 against the view's 1560 leaves 440 to scroll.
  content.GetComponent<engine::ui::RectTransform>()->SetPivot({0.5f, 1});
  view.AddComponent<engine::ui::ScrollRect>()->SetContent(content.GetComponent<engine::ui::RectTransform>());

  auto* list = canvas.AddComponent<LevelUIController>();
  list->levelButton = LevelButton;
  list->content = engine::Ref<engine::GameObject>(&content);
  // A positive count keeps the controller from working one out from the scene settings.
  list->levelCount = scenes::kLevelCount;
  // Levels start by scene name, as the map starts them.
  list->loadLevel = [](int levelNo) {
    if (framework::GameManager* gm = framework::GameManager::Instance()) gm->LoadSelectedScene(scenes::LevelSceneName(levelNo));
  };
}

}  // namespace devtools
