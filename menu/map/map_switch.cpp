/*
 * Polls the carousel's page and brings the selection, start button and arrows into line with it.
 * The arrows only turn pages; their effect on the rest arrives with the next Apply.
 */
#include "menu/map/map_switch.h"

#include "menu/map/start_map.h"

namespace menu {

namespace {
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
}  // namespace

void MapSwitch::Awake() {
  if (auto* left = leftButton.Get())
    left->onClick.AddListener([this] {
      if (auto* s = scrollSnap.Get()) s->PreviousPage();
    });
  if (auto* right = rightButton.Get())
    right->onClick.AddListener([this] {
      if (auto* s = scrollSnap.Get()) s->NextPage();
    });
}

void MapSwitch::OnEnable() {
  // Keeps the button unlit until Apply has looked at the current card.
  if (auto* b = startButton.Get()) b->SetInteractable(false);
  watch_ = StartRoutine(Watch());
}

void MapSwitch::OnDisable() { StopRoutine(watch_); }

engine::Routine MapSwitch::Watch() {
  for (;;) {
    Apply();
    co_await engine::WaitSeconds(kWatchEvery, engine::TimeStream::Scaled);
  }
}

void MapSwitch::Apply() {
  engine::ui::ScrollSnap* snap = scrollSnap.Get();
  if (!snap || !mapCardManagerSo) return;
  const int n = mapCardManagerSo->Count();
  const int s = snap->currentPage();
  if (currentMapIndex) currentMapIndex->Value = s;
  // The range test comes first, so a page of -1 or n never indexes the list.
  const bool unlocked = s >= 0 && s < n && mapCardManagerSo->mapCardList[static_cast<std::size_t>(s)] &&
                        mapCardManagerSo->mapCardList[static_cast<std::size_t>(s)]->IsUnlocked;
  const StartMap* gate = startMap.Get();
  // The card and StartMap must both agree; without a StartMap the card alone decides.
  if (auto* b = startButton.Get()) b->SetInteractable(unlocked && (!gate || gate->StartButtonReady()));
  // With 6 cards, page 4 gets the challenge look, and page 5, the closing card, has no start
  // button.
  const bool challenge = s == n - 2;
  Show(startButtonLabel.Get(), !challenge);
  Show(startButtonChallengeLabel.Get(), challenge);
  Show(skullImage.Get(), challenge);
  Show(startButton.Get(), s != n - 1);
  Show(leftButton.Get(), s != 0);
  Show(rightButton.Get(), s != n - 1);
}

}  // namespace menu
