/*
 * Drives the backend's user-facing parts through simulated clicks and checks what they open, log
 * or unlock. The PromptsTest cases build small interfaces by hand on a bare engine, while the last
 * two run the whole client against a test server and pump frames until a prompt appears or the
 * start is done. Input takes effect through engine steps, so a click is followed by a step or a
 * pump before its result is checked.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/backend/add_backend.h"
#include "services/backend/compliance_prompt.h"
#include "services/backend/main_panel.h"
#include "services/backend/network_offline_prompt.h"
#include "services/backend/network_reachability.h"
#include "services/backend/open_url.h"
#include "services/backend/toggle.h"
#include "services/backend/url_opener.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_link_catcher.h"
#include "services/backend/wexlo_logger.h"
#include "services/backend/wexlo_network.h"
#include "services/testing/backend_run.h"

#include <nlohmann/json.hpp>

using namespace services;
namespace ui = engine::ui;

namespace {

// Gives each test a new engine and keeps the log lines the tests provoke off the terminal; Capture
// still sees them.
class PromptsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::log::SetTerminal(engine::log::Terminal::Off); }
  engine::test::TestEngine e;
};

TEST_F(PromptsTest, PlayButtonTurnsOnOnlyWhileEverySwitchIsOn) {
  Toggle* toggles[3];
  MainPanel* panel = nullptr;
  ui::Button* play = nullptr;
  e->Instantiate([&](engine::GameObject& root) {
    ui::EnsureRectTransform(root);
    root.AddComponent<ui::Canvas>();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& row = ui::CreateUIObject(root, "Switch" + std::to_string(i));
      // The rows are spread out, with the play button below them, so that a click on one control
      // does not land on another.
      row.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 300.f * i});
      auto* bg = row.AddComponent<ui::Image>();
      bg->SetColor({0.5f, 0.5f, 0.5f, 1});
      engine::GameObject& knob = ui::CreateUIObject(row, "Knob");
      // The knob lies over its row and would otherwise take the click meant for the Toggle on the
      // row.
      knob.AddComponent<ui::Image>()->SetRaycastTarget(false);
      toggles[i] = row.AddComponent<Toggle>();
      toggles[i]->background = bg;
      toggles[i]->toggle = knob.GetComponent<ui::RectTransform>();
    }
    engine::GameObject& playObject = ui::CreateUIObject(root, "Play");
    playObject.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -400});
    playObject.AddComponent<ui::Image>();
    play = playObject.AddComponent<ui::Button>();
    panel = root.AddComponent<MainPanel>();
    // The panel gets its switches and button inside the build callback, before the first step
    // runs.
    for (Toggle* t : toggles) panel->toggleList.emplace_back(t);
    panel->playBtn = play;
  });
  auto& input = ui::Input::Of(*e);
  auto press = [&](int i) {
    ASSERT_TRUE(input.ClickObject(toggles[i]->gameObject()));
    // The step gives the panel a frame to react before the button is checked.
    e->Step();
  };
  EXPECT_FALSE(play->interactable());
  press(0);
  press(1);
  // Two of three switches are not enough.
  EXPECT_FALSE(play->interactable());
  press(2);
  EXPECT_TRUE(play->interactable());
  EXPECT_TRUE(toggles[2]->IsCheck());
  // The knob sits at x = 60 when on and at -60 when off.
  EXPECT_EQ(toggles[2]->toggle->anchoredPosition().x, 60.f);
  EXPECT_EQ(toggles[2]->background->color().g, toggles[2]->checkedColor.g);
  press(1);
  EXPECT_FALSE(play->interactable());
  EXPECT_EQ(toggles[1]->toggle->anchoredPosition().x, -60.f);
  // Switching off brings back the grey the background was built with, not a fixed colour of the
  // Toggle.
  EXPECT_EQ(toggles[1]->background->color().g, 0.5f);
}

TEST_F(PromptsTest, LinksOpenOnlyWithTheWebSchemes) {
  struct Case {
    const char* link;
    bool opens;
  };
  // The scheme is matched without regard to case, and a web scheme alone is not enough: a link
  // with nothing after it or with a space inside is refused as well.
  const Case cases[] = {{"https://example.org/privacy", true}, {"HTTP://example.org", true},
                        {"javascript:alert(1)", false},          {"file:///etc/passwd", false},
                        {"intent://scan/#Intent;end", false},    {"https://", false},
                        {"https://exa mple.org", false},         {"", false}};
  engine::GameObject& o = e->CreateObject("link");
  auto* open = o.AddComponent<OpenUrl>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // The list of opened links grows over the cases, so each case compares with the length just
    // before its own click.
    std::size_t before = UrlOpener::Opened().size();
    open->link = c.link;
    open->OpenLink();
    EXPECT_EQ(UrlOpener::Opened().size(), before + (c.opens ? 1 : 0));
  }
}

TEST_F(PromptsTest, LinkCatcherOpensTheLinkUnderTheClick) {
  ui::Text* text = nullptr;
  e->Instantiate([&](engine::GameObject& root) {
    ui::EnsureRectTransform(root);
    root.AddComponent<ui::Canvas>();
    engine::GameObject& t = ui::CreateUIObject(root, "Text");
    // The box is 800 wide, so the clicks 200 to either side of its centre fall in the left and
    // right halves.
    t.GetComponent<ui::RectTransform>()->SetSizeDelta({800, 100});
    text = t.AddComponent<ui::Text>();
    // 20 characters: the first half links to a web page, the second to a script.
    text->SetText(R"t(<link="https://a.example/terms">Read terms</link><link="javascript:x()">Run script</link>)t");
    t.AddComponent<WexloLinkCatcher>();
  });
  auto links = FindTextLinks(text->text());
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].first, 0u);
  // The end is exclusive: Read terms has ten characters, at positions 0 to 9, and tags do not
  // count.
  EXPECT_EQ(links[0].last, 10u);
  // The lookup reports the script link like any other; refusing it is left to the opening step.
  EXPECT_EQ(links[1].id, "javascript:x()");

  auto& input = ui::Input::Of(*e);
  auto center = *input.ScreenCenterOf(text->gameObject());
  input.Click({center.x - 200, center.y});
  e->Step();
  input.Click({center.x + 200, center.y});
  e->Step();
  // Both clicks hit a link, but only the web address may reach the opener.
  EXPECT_EQ(UrlOpener::Opened(), (std::vector<std::string>{"https://a.example/terms"}));
}

TEST_F(PromptsTest, LogModeOffSilencesClientLinesButNotWarningsOrErrors) {
  // Manual initialisation leaves the client not started, which is what the SendCustomEvent call
  // below needs to draw its warning.
  engine::GameObject& o = AddBackend(*e->activeScene(), {.initManually = true, .isLogModeActive = false});
  (void)o;
  engine::log::Capture capture;
  WexloLogger::Log("client line");
  WexloLogger::LogWarning("client warning");
  Wexlo::SendCustomEvent("x", "y");
  EXPECT_FALSE(capture.Contains("client line"));
  // The client's own warnings are expected at the Error level, unlike the engine warning checked
  // next.
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "client warning"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Wexlo SDK isn't init!"));
  // The flag is read at each call, so the line that was dropped before now gets through without a
  // restart.
  Wexlo::Instance()->isLogModeActive = true;
  WexloLogger::Log("client line");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "client line"));
}

TEST(BackendPromptsTest, ConsentPromptShowsTheAnswersTextsAndItsButtonLetsTheHandshakeGoOn) {
  engine::log::SetTerminal(engine::log::Terminal::Off);
  tests::BackendRun run;
  nlohmann::json answer = {{"user_id", "u"},
                            {"compliance_content",
                             {{"header", "Privacy"},
                              {"content", "See <link=\"https://a.example/p\">our policy</link>"},
                              {"action_text", "I agree"}}}};
  // The answer has to be in place before the start, because the client asks for it during its
  // handshake.
  run.server.SetAnswer("/prod/user", {200, answer.dump()});
  run.Start({.isEnableCompliancePrompt = true});
  ASSERT_TRUE(tests::PumpUntil(*run.e, [&] { return run.e->FindObjectOfType<CompliancePrompt>() != nullptr; }));
  CompliancePrompt* prompt = run.e->FindObjectOfType<CompliancePrompt>();
  EXPECT_EQ(prompt->header->text(), "Privacy");
  EXPECT_EQ(prompt->accept_button_text->text(), "I agree");
  ASSERT_TRUE(ui::Input::Of(*run.e).ClickObject(prompt->accept_button->gameObject()));
  // The start can finish only after the click, so the wait stands for the rest of the handshake.
  ASSERT_TRUE(tests::PumpUntil(*run.e, [] { return Wexlo::IsInit(); }));
  EXPECT_TRUE(prompt->IsAcceptGDPR());
  // The prompt is hidden, not destroyed, which is why its pointer can still be read here.
  EXPECT_FALSE(prompt->gameObject().activeInHierarchy());
  // Accepting must lead to exactly one open request, not a second one from a repeated handshake.
  EXPECT_EQ(run.server.Count("/prod/open"), 1u);
}

TEST(BackendPromptsTest, OfflinePromptsRetryButtonResumesOnlyWhenOnline) {
  engine::log::SetTerminal(engine::log::Terminal::Off);
  tests::BackendRun run;
  // Set before the start, so the client finds itself offline from its first check.
  Reachability::Set(NetworkReachability::NotReachable);
  run.Start({.isNetworkCheckActive = true});
  tests::Pump(*run.e, 3);
  NetworkOfflinePrompt* prompt = WexloNetwork::OfflinePrompt();
  ASSERT_TRUE(prompt);
  auto& input = ui::Input::Of(*run.e);
  ASSERT_TRUE(input.ClickObject(prompt->targetButton->gameObject()));
  run.e->Step();
  EXPECT_TRUE(prompt->gameObject().activeInHierarchy());  // still offline: shown again
  // The game stays frozen for as long as the prompt is up; the retry must not let it run while
  // offline.
  EXPECT_EQ(run.e->timeScale(), 0.f);
  // Going online does not close the prompt by itself in this test; the second click makes the
  // client look again.
  Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(input.ClickObject(prompt->targetButton->gameObject()));
  run.e->Step();
  EXPECT_FALSE(prompt->gameObject().activeInHierarchy());
  // Closing the prompt also has to release the pause, or the game would stay frozen with nothing
  // on screen.
  EXPECT_EQ(run.e->timeScale(), 1.f);
}

}  // namespace
