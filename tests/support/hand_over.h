#pragma once
// Opens the first scene and waits until it has handed over (a fresh data folder goes to the
// tutorial level) and that scene has loaded, so nothing loads under a scene a test opens next.
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "framework/flow/game_manager.h"
#include "scenes/scenes.h"
#include "services/analytics/analytics_manager.h"

namespace tests {

inline bool OpenFirstSceneAndHandOver(engine::Engine& e, int maxFrames = 60 * 30) {
  if (!e.LoadSceneAsync(scenes::kFirstScene)) return false;
  return e.RunUntil(
      [&e] {
        auto* analytics = e.FindObjectOfType<services::AnalyticsManager>();
        framework::GameManager* gm = framework::GameManager::Instance();
        return e.activeScene() && e.activeScene()->name() != scenes::kFirstScene && analytics &&
               analytics->handedOver() && gm && !gm->IsLoading();
      },
      maxFrames);
}

}  // namespace tests
