#pragma once
// The guidance runner of a scene. Each track (in-battle, main menu) is an ordered list of
// steps; progress is stored per track as the index of the next step, written only when a
// checkpoint step finishes, so a restarted game resumes after the last checkpoint.
//
// Whether a track is over is asked from scenes that do not hold that track (the first scene
// asks about the in-battle one): the runner also stores each track's finished state when it
// sees the track end, and IsFTUEOver reads that where the scene has no data for the track.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "framework/flow/ftue_type.h"
#include "shared_ui/guidance/ftue_sequence_data.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace shared_ui {

class FTUEInitializer;
class HandCursor;

class FTUEManager : public framework::Singleton<FTUEManager> {
 public:
  // ---- scene data
  std::vector<std::shared_ptr<FTUESequenceData>> FTUESequenceDataList;
  engine::Ref<HandCursor> ftueHand;
  engine::Ref<engine::ui::Text> ftueText;
  engine::Ref<engine::GameObject> ftueArrow;

  FTUEInitializer* CurrentInitializer() const { return currentInitializer_.Get(); }
  int CurrentFTUEIndex() const { return currentFTUEIndex_; }

  // ---- asked from anywhere
  // Over: the stored index is past the track's last step. For a track this scene does not
  // hold, the stored finished state answers (false until the track has been seen to end).
  static bool IsFTUEOver(framework::FTUEType type);
  static std::string FinishedKey(framework::FTUEType type);  // "FTUE_Finished_InGame"

  // ---- the runner
  void Awake() override;
  void Initialize(FTUEInitializer& initializer);
  void LoadSequence(FTUESequenceData& data, bool isInit);
  void SaveCheckpoint(FTUESequenceData& data, int index);
  void FinishFtue(framework::FTUEType type);
  FTUESequenceData* GetFTUESequenceData(framework::FTUEType type) const;
  void CompleteFTUESequence(FTUESequenceData& data, int index);
  void StopCurrentSequence(FTUESequenceData& data);
  bool IsFTUECompleted() const;

  // The hand's tweens killed, its scale reset, and hidden.
  void HideHand();

 private:
  void AssignSteps();
  bool IsOver(const FTUESequenceData& data) const;
  static void NoteFinished(framework::FTUEType type);

  engine::Ref<FTUEInitializer> currentInitializer_;
  int currentFTUEIndex_ = 0;
};

}  // namespace shared_ui
