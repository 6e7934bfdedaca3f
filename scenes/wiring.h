#pragma once
// Where the rooms are connected: a room declares what it asks of another room that it does
// not call directly (an interface with a Connect), and these connect the pieces that answer.
// With nothing connected a caller skips the call, so every room also runs on its own (tests,
// benches).

namespace scenes {

// The run's services, connected where the first scene installs them: the level records and
// prompt reports of the framework (analytics), the ticket icon (ads), the links in texts
// (backend), the guidance progress (the guidance runner) and the level screen's analytics and
// banner. Every fresh engine drops these, so the first scene of each run connects them again.
void ConnectServices();

// The screens' reach into each other, connected when the scenes are registered: the gems a
// level earns go into the menu's piggy bank. This one is wiring, not state: it outlives engine
// restarts.
void ConnectScreens();

}  // namespace scenes
