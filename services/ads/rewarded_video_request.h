#pragma once
// The one way a button asks for a rewarded video: the ad manager's handler with the caller's
// success and failure actions. One of them runs for every request, so a button that waits
// for its video always hears back.
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace services {

// `onSuccess` runs on a reward; `onFail` on every other ending: not ready, display failure,
// closed early, and at once when there is no ad manager in the run or another video is still
// showing (the handler would drop such a request, actions and all). The tags are the
// analytics names of the claim, the failure and the click (empty: "clicked_rw_" + claim).
void RequestRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail, const std::string& claimTag,
                          const std::string& failTag, const std::string& clickTag = {});

// The same for actions of `owner`: they run only while it still lives, since a video can
// outlast the screen that asked for it.
void RequestRewardedVideo(engine::Object& owner, std::function<void()> onSuccess, std::function<void()> onFail,
                          const std::string& claimTag, const std::string& failTag, const std::string& clickTag = {});

// A rewarded video is being shown now.
bool IsRewardedVideoShowing();

}  // namespace services
