#include "framework/ui/offer_prompt_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/prompt_reports.h"
#include "framework/ui/text_links.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/ui/alpha_group.h"
#include "framework/ui/open_hyperlinks.h"

namespace framework {
namespace {

using engine::GameObject;

TEST(AlphaGroupTest, KeepsEachGraphicsShareOfItsFullAlpha) {
  engine::test::TestEngine e;
  GameObject& root = e->CreateObject("Group");
  root.AddComponent<engine::ui::Image>()->SetAlpha(0.8f);  // its own graphic: left out
  auto* group = root.AddComponent<AlphaGroup>();
  auto* a = engine::ui::CreateUIObject(root, "A").AddComponent<engine::ui::Image>();
  GameObject& hidden = engine::ui::CreateUIObject(root, "B");
  auto* b = hidden.AddComponent<engine::ui::Text>();
  b->SetAlpha(0.5f);
  hidden.SetActive(false);  // inactive children count too
  auto* skipped = engine::ui::CreateUIObject(root, "C").AddComponent<engine::ui::Image>();
  // Excluded before the first SetAlpha, which is when the group takes its snapshot of the
  // graphics.
  group->excludeList.emplace_back(skipped);

  group->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(a->alpha(), 0.5f);
  // The group's value multiplies the stored full alpha: 0.5 of 0.5 is 0.25, while the image above,
  // full at 1, gets 0.5.
  EXPECT_FLOAT_EQ(b->alpha(), 0.25f);
  EXPECT_FLOAT_EQ(skipped->alpha(), 1);
  EXPECT_FLOAT_EQ(root.GetComponent<engine::ui::Image>()->alpha(), 0.8f);
  group->SetAlpha(1);
  EXPECT_FLOAT_EQ(a->alpha(), 1);
  // Back to 0.5 and not 1: the full alpha comes from the snapshot, so repeated fades do not add
  // up.
  EXPECT_FLOAT_EQ(b->alpha(), 0.5f);

  // A graphic changed after the snapshot keeps the old full alpha until it is taken again.
  a->SetAlpha(0.2f);
  group->SetAlpha(1);
  EXPECT_FLOAT_EQ(a->alpha(), 1);
  a->SetAlpha(0.2f);
  // Takes 0.2 as the new full alpha, so the half fade below gives 0.1.
  group->SetCurrentAlphaValue();
  group->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(a->alpha(), 0.1f);

  group->Remove(*a);
  group->SetAlpha(0);
  // A removed graphic keeps the alpha it had last, here 0.1, while the one still in the group goes
  // to 0.
  EXPECT_FLOAT_EQ(a->alpha(), 0.1f);
  EXPECT_FLOAT_EQ(b->alpha(), 0);
}

TEST(AlphaGroupTest, AddBeforeTheFirstFadeKeepsTheChildren) {
  engine::test::TestEngine e;
  GameObject& root = e->CreateObject("Group");
  auto* group = root.AddComponent<AlphaGroup>();
  // Set before the first use, so the image on the group's own object is counted, unlike in the
  // test above.
  group->includeSelf = true;
  auto* own = root.AddComponent<engine::ui::Image>();
  auto* child = engine::ui::CreateUIObject(root, "A").AddComponent<engine::ui::Image>();
  GameObject& elsewhere = e->CreateObject("Elsewhere");
  auto* extra = elsewhere.AddComponent<engine::ui::Image>();
  extra->SetAlpha(0.4f);
  // This graphic lies outside the group's hierarchy. Adding it first must not make the group take
  // its list as complete and leave out the children.
  group->Add(*extra);
  group->Add(*extra);  // once only
  group->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(own->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(child->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(extra->alpha(), 0.2f);
  // The object's own image, the child and the extra one; the second Add left no duplicate.
  EXPECT_EQ(group->graphics().size(), 3u);
}

class RecordingPrompt : public RewardedOfferBasePrompt {};

// Writes the offered and declined reports into a list.
class RecordedPromptReports final : public IPromptReports {
 public:
  explicit RecordedPromptReports(std::vector<std::string>& events) : events_(events) {}
  void LogPromptOfferedEvent(const std::string& id) override { events_.push_back("offered:" + id); }
  void LogPromptDeclinedEvent(const std::string& id) override { events_.push_back("declined:" + id); }

 private:
  std::vector<std::string>& events_;
};

class OfferPromptTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;
  RecordingPrompt* prompt = nullptr;
  GameObject* panel = nullptr;
  GameObject* overlay = nullptr;
  engine::ui::Button* accept = nullptr;
  engine::ui::Button* refuse = nullptr;
  std::vector<std::string> events;
  // Holds a reference to events, which is declared before it and so is destroyed after it.
  RecordedPromptReports reports{events};

  void SetUp() override {
    IPromptReports::Connect(&reports);
    GameObject& root = e->CreateObject("Prompt");
    // While the root is inactive the prompt's Awake waits. It reads the buttons and the panel
    // position, so they have to be assigned before the root is activated at the end.
    root.SetActive(false);  // fields first, then the creation handler
    overlay = &engine::ui::CreateUIObject(root, "Overlay");
    overlay->SetActive(false);
    panel = &engine::ui::CreateUIObject(root, "Panel");
    panel->transform().SetPosition({10, 20, 0});
    panel->SetActive(false);
    accept = engine::ui::CreateUIObject(*panel, "Accept").AddComponent<engine::ui::Button>();
    refuse = engine::ui::CreateUIObject(*panel, "Refuse").AddComponent<engine::ui::Button>();
    refuse->gameObject().SetActive(false);
    prompt = root.AddComponent<RecordingPrompt>();
    prompt->promptPanel = panel;
    prompt->overlay = overlay;
    prompt->acceptButton = accept;
    prompt->refuseButton = refuse;
    prompt->rewardedID = "gem_prompt";
    root.SetActive(true);
  }
};

TEST_F(OfferPromptTest, OpensWithTheRefuseButtonTwoSecondsLaterAndClosesInPlace) {
  EXPECT_EQ(prompt->startPosition, (engine::Vector3{10, 20, 0}));
  prompt->OpenPanel();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"offered:gem_prompt"}));
  e->RunFrames(30);  // 0.5 s: popped in
  EXPECT_NEAR(panel->transform().localScale().x, 1, 1e-4);
  EXPECT_FALSE(refuse->gameObject().activeSelf());
  // 125 frames in all are 2.08 s, just past the refuse button's delay.
  e->RunFrames(95);  // past 2 s
  EXPECT_TRUE(refuse->gameObject().activeSelf());

  int refused = 0;
  prompt->OnRefuse([&] { ++refused; });
  refuse->onClick.Invoke();
  // Checked before any further frame: the action runs with the click, not after the closing
  // animation.
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(events.back(), "declined:gem_prompt");
  // 0.5 s covers the 0.3 s shrink, after which the panel and overlay are hidden.
  e->RunFrames(30);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(panel->transform().position(), (engine::Vector3{10, 20, 0}));  // never moved
}

TEST_F(OfferPromptTest, AcceptFliesToTheCloseUpPointAndTheRefuseButtonComesBackOnReopening) {
  int accepted = 0;
  // Set after Awake, which would otherwise reset the point to the panel's start.
  prompt->OnAccept([&] { ++accepted; }).SetCloseUpPoint({100, 0, 0});
  prompt->OpenPanel();
  e->RunFrames(130);
  ASSERT_TRUE(refuse->gameObject().activeSelf());
  accept->onClick.Invoke();
  EXPECT_EQ(accepted, 1);
  // Accepting hides the refuse button at once, so the next opening starts without it.
  EXPECT_FALSE(refuse->gameObject().activeSelf());
  // 9 frames are 0.15 s, half of the 0.3 s flight from x 10 to x 100.
  e->RunFrames(9);  // part-way: moving towards the close-up point
  EXPECT_GT(panel->transform().position().x, 10);
  e->RunFrames(25);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(panel->transform().position(), (engine::Vector3{10, 20, 0}));  // back at its start

  prompt->OpenPanel();
  e->RunFrames(60);
  // One second after reopening the button is still hidden; the 70 frames below bring the total to
  // 2.17 s.
  EXPECT_FALSE(refuse->gameObject().activeSelf());
  e->RunFrames(70);
  EXPECT_TRUE(refuse->gameObject().activeSelf());
}

TEST_F(OfferPromptTest, TheShowCountIsTheStoredCountOfItsPrompt) {
  EXPECT_EQ(prompt->GetPromptShowCount(), 0);
  PlayerPrefKeys::IncreasePromptShownCount("gem_prompt");
  PlayerPrefKeys::IncreasePromptShownCount("gem_prompt");
  // A count under another id must not show up in this prompt's number.
  PlayerPrefKeys::IncreasePromptShownCount("other");
  EXPECT_EQ(prompt->GetPromptShowCount(), 2);
}

TEST(OpenHyperlinksTest, OpensTheLinkUnderThePointerOnly) {
  engine::test::TestEngine e;
  struct LeftHalfLink final : ITextLinks {
    std::vector<std::string> opened;
    // Ignores the text and decides by position alone: x below 50 is on the link, anything else is
    // beside it.
    std::optional<std::string> LinkAt(const engine::ui::Text&, engine::Vector2 p) override {
      if (p.x < 50) return std::string("https://a.example/terms");
      return std::nullopt;
    }
    void OpenURL(const std::string& url) override { opened.push_back(url); }
  } textLinks;
  ITextLinks::Connect(&textLinks);
  GameObject& g = e->CreateObject("Terms");
  g.AddComponent<engine::ui::Text>()->SetText("<link=\"https://a.example/terms\">terms</link> and more");
  auto* links = g.AddComponent<OpenHyperlinks>();
  engine::ui::PointerEventData on, beside;
  on.position = {10, 0};
  beside.position = {80, 0};
  // The click beside the link comes first; had it opened anything, the list would hold two
  // entries.
  links->OnPointerClick(beside);
  links->OnPointerClick(on);
  EXPECT_EQ(textLinks.opened, (std::vector<std::string>{"https://a.example/terms"}));
}

}  // namespace
}  // namespace framework
