/*
 * Maps tags to cameras when enabled and makes the first listed camera live by priority.
 * AssignCamera checks a request and starts the Switch routine, which waits, raises the start
 * event, moves the priority, waits out the blend and raises the end event. At most one such
 * routine is kept running.
 */
#include "framework/effects/camera_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace framework {

void CameraManager::OnEnable() { InitCamera(); }

void CameraManager::InitCamera() {
  if (cameras.empty()) return;
  _currentCameraTag = cameras.front().cameraTag;
  cameraMap.clear();
  for (const auto& entry : cameras) {
    if (!cameraMap.emplace(entry.cameraTag, entry.camera).second) {
      engine::log::Warning("CameraManager: camera tag \"" + entry.cameraTag + "\" is listed twice; the first is used",
                           name());
      continue;
    }
    if (auto* cam = entry.camera.Get()) cam->m_Priority = 0;
  }
  // Raised after the loop, since the loop sets the first camera to 0 along with the rest.
  if (auto* current = GetCamera(_currentCameraTag)) current->m_Priority = 1;
}

engine::VirtualCamera* CameraManager::GetCamera(const std::string& cameraTag) const {
  auto it = cameraMap.find(cameraTag);
  // Null means either an unknown tag or a known one whose camera reference is empty.
  return it == cameraMap.end() ? nullptr : it->second.Get();
}

void CameraManager::AssignCamera(const std::string& cameraTag, float blendDuration, float blendDelay,
                                 engine::BlendStyle blendStyle) {
  // Checked first: a switch to nowhere would leave no camera live.
  if (!GetCamera(cameraTag)) {
    engine::log::Error("CameraManager: no camera with tag \"" + cameraTag + "\"", name());
    return;
  }
  // Comes before the enabled check, so a request refused there still cancels the running switch.
  if (switchRoutine_) switchRoutine_.Kill();
  if (!isActiveAndEnabled()) {
    engine::log::Error("CameraManager: cannot switch cameras while switched off", name());
    return;
  }
  switchRoutine_ = StartRoutine(Switch(cameraTag, blendDuration, blendDelay, blendStyle));
}

// The tag is taken by value because the routine outlives the call and still reads it after the
// delay.
engine::Routine CameraManager::Switch(std::string cameraTag, float blendDuration, float blendDelay,
                                      engine::BlendStyle blendStyle) {
  co_await engine::WaitSeconds(blendDelay, engine::TimeStream::Real);
  StartCameraBlend.Raise();
  isBlending_ = true;
  if (auto* b = brain.Get()) {
    b->m_DefaultBlend.m_Style = blendStyle;
    b->m_DefaultBlend.m_Time = blendDuration;
  }
  // Lowering comes before raising, so a switch to the camera that is already live ends at priority
  // 1, not 0.
  if (auto* current = GetCamera(_currentCameraTag)) current->m_Priority = 0;
  if (auto* next = GetCamera(cameraTag)) next->m_Priority = 1;
  // No wait separates this from the priority changes, so a switch that cancels this one during its
  // blend lowers the right camera.
  _currentCameraTag = cameraTag;
  co_await engine::WaitSeconds(blendDuration, engine::TimeStream::Real);
  isBlending_ = false;
  EndCameraBlend.Raise();
}

}  // namespace framework
