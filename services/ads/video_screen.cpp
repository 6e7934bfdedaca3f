/*
 * Asks the ad network every frame whether an ad is showing and makes the panel match the answer.
 * After the first ad has caused the canvas to be built, the panel is only switched on and off, and
 * its two texts are set again on each frame of an ad.
 */
#include "services/ads/video_screen.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/ad_network.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace services {

using namespace engine::ui::build;

void VideoScreen::Build() {
  engine::GameObject& root = engine::ui::CreateUIObject(gameObject(), kCanvasName);
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  canvas->SetReferenceResolution({1080, 1920});
  canvas->SetScaleMode(engine::ui::ScaleMode::Expand);
  canvas->SetSortingOrder(kSortingOrder);
  engine::GameObject& panel = Fill(root, "Panel");
  Picture(panel, "video_screen", Presses::PassThrough);
  title_ = &Label(panel, "Title", "", {0.5f, 0.55f}, {0, 0}, {900, 140}, 84);
  countdown_ = &Label(panel, "Countdown", "", {0.5f, 0.45f}, {0, 0}, {900, 120}, 60);
  // The panel reference doubles as the sign that the canvas exists: Update builds only while it is
  // null.
  panel_ = &panel;
}

void VideoScreen::Update() {
  const engine::platform::AdNetwork& network = engine::platform::AdNetwork::Of(engine());
  const bool shown = network.showing();
  if (!panel_) {
    if (!shown) return;
    Build();
  }
  engine::GameObject* panel = panel_.Get();
  // Compared first, so that SetActive is called only when the state changes.
  if (panel->activeSelf() != shown) panel->SetActive(shown);
  if (!shown) return;
  const bool rewarded = network.showingFormat() == engine::platform::AdFormat::Rewarded;
  if (engine::ui::Text* t = title_.Get()) t->SetText(rewarded ? "VIDEO AD" : "AD");
  // Rounded up, so 2.1 seconds left reads as 3, and 0 appears only when no time is left.
  const int seconds = static_cast<int>(std::ceil(network.showingSecondsLeft()));
  if (engine::ui::Text* t = countdown_.Get()) t->SetText(rewarded ? "REWARD IN " + std::to_string(seconds) : std::to_string(seconds));
}

}  // namespace services
