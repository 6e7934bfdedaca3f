/*
 * Follows the rewarded-video status while the component is enabled, swapping the two icons and
 * starting or ending the spin. Disabling drops the subscription, ends the spin and hides both
 * icons, so the next enabling sets everything from the status of that moment.
 */
#include "services/ads/spinner_btn.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"

namespace services {

void SpinnerBtn::OnEnable() {
  transform().SetLocalEulerAngles({0, 0, 0});
  RWManager* manager = RWManager::Instance();
  if (!manager || !manager->rwStatusHandler()) return;
  RWStatusHandler& status = *manager->rwStatusHandler();
  // The event is raised only on a change, so the present status has to be applied by hand once.
  OnStatus(status.RwStatus());
  statusSub_ = {status.OnRwStatusChange, [this](RWStatus s) { OnStatus(s); }};
}

void SpinnerBtn::OnDisable() {
  statusSub_.Reset();
  StopSpin();
  if (adsIcon) adsIcon->SetActive(false);
  if (spinnerIcon) spinnerIcon->SetActive(false);
}

void SpinnerBtn::StopSpin() {
  if (_rotationTween.IsActive()) _rotationTween.Kill();
}

void SpinnerBtn::OnStatus(RWStatus status) {
  if (status == RWStatus::Available) {
    _isAdAvailable = true;
    StopSpin();
    if (adsIcon) adsIcon->SetActive(true);
    if (spinnerIcon) spinnerIcon->SetActive(false);
    return;
  }
  // Watching takes this path as well as Unavailable; the spinner also turns during a video.
  if (adsIcon) adsIcon->SetActive(false);
  if (spinnerIcon) spinnerIcon->SetActive(true);
  _isAdAvailable = false;
  // Going from Watching to Unavailable comes here twice in a row, and the earlier endless tween
  // must end before a new one starts.
  StopSpin();
  if (!spinnerIcon) return;
  _rotationTween = engine::LocalRotate(spinnerIcon->transform(), {0, 360, 0}, kSpinSeconds,
                                       engine::RotateMode::FastBeyond360)
                       .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace services
