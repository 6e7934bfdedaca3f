#pragma once
// Switches the rig's live camera by tag: the camera of the tag gets priority 1 and the live
// one 0, after a delay and with the brain's default blend set to the given style and length;
// both waits run on real time, so a switch works while the game is paused. A switch asked
// during another cancels the rest of the first (its end event never comes).
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/path/camera_brain.h"
#include "engine/path/virtual_camera.h"
#include "engine/time/routine.h"
#include "framework/core/singleton.h"

namespace framework {

struct RigCameraEntry {
  std::string cameraTag;
  engine::Ref<engine::VirtualCamera> camera;
};

class CameraManager : public Singleton<CameraManager> {
 public:
  engine::Ref<engine::CameraBrain> brain;
  std::vector<RigCameraEntry> cameras;  // the first is live at start
  std::map<std::string, engine::Ref<engine::VirtualCamera>, std::less<>> cameraMap;

  engine::Event<> StartCameraBlend;
  engine::Event<> EndCameraBlend;
  bool IsBlending() const { return isBlending_; }
  const std::string& currentCameraTag() const { return _currentCameraTag; }

  void OnEnable() override;
  // Maps the tags again each time (a tag listed twice keeps its first camera, with a warning).
  void InitCamera();
  // An unknown tag is logged and changes nothing, not even a switch already running.
  void AssignCamera(const std::string& cameraTag, float blendDuration, float blendDelay, engine::BlendStyle blendStyle);
  engine::VirtualCamera* GetCamera(const std::string& cameraTag) const;

 private:
  engine::Routine Switch(std::string cameraTag, float blendDuration, float blendDelay, engine::BlendStyle blendStyle);
  engine::RoutineHandle switchRoutine_;
  bool isBlending_ = false;
  std::string _currentCameraTag;
};

}  // namespace framework
