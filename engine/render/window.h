#pragma once
// A desktop window that shows the engine (SDL2, SDL2_ttf) and feeds its pointer. Opening it
// adds a system to the engine's end of frame, so every Step draws and presents the frame and
// then takes the window's events (handled in the next frame's input phase); closing the
// window asks the engine to quit. The engine owns it and the window closes with the engine.
//
//   std::string why;
//   engine::render::Window* w = engine::render::Window::Open(engine, {540, 1170}, &why);
//   if (!w) { ...headless... }
//   while (!engine.quitRequested()) engine.Step(realSeconds);
//
// The mouse (the left button) is pointer 0; touches are pointers 0, 1, ... in the order the
// fingers came down. The engine's screen size follows the window's drawable size.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/png.h"

namespace engine::render {

struct DrawList;
struct LookBook;

struct WindowOptions {
  int width = 540;
  int height = 1170;
  std::string title = "Camp Patrol";
  bool vsync = true;              // one frame per display refresh
  bool softwareRenderer = false;  // SDL's own rasteriser (the same pixels everywhere)
  bool hidden = false;            // no window on the desktop (tests, benchmarks)
};

struct WindowEvents {
  bool quit = false;    // the window was closed
  bool escape = false;  // the Escape key (a phone's back) went down
  bool consoleKey = false;  // the backquote or F1 key went down
};

class Window final : public System {
 public:
  // Null (and `error`) when the window library cannot be loaded, there is no display or the
  // window cannot be made. The library is loaded here, with the first window.
  static Window* Open(Engine& engine, const WindowOptions& options, std::string* error = nullptr);
  ~Window() override;

  // Hands the window's events to the engine: pointer events to the interface's input,
  // size changes to the screen size, focus changes to the game. Tick does it every frame.
  WindowEvents PollEvents();

  // The frame whose count reaches `frame` is also saved as a PNG (before it is presented);
  // with `thenQuit` the engine is asked to quit after it.
  void RequestScreenshot(std::filesystem::path file, std::int64_t frame = 0, bool thenQuit = false);
  bool screenshotTaken() const { return screenshotTaken_; }
  bool screenshotFailed() const { return screenshotFailed_; }
  // Called when the Escape key (a phone's back button) goes down.
  std::function<void()> onEscape;
  // Called when the backquote or F1 key goes down (the program opens the debug console).
  std::function<void()> onConsoleKey;
  // What the last drawn frame shows, read back from the renderer.
  Image ReadPixels() const;

  // Draws and presents the frame as the engine holds it now, then takes the events (the
  // end-of-frame system).
  void Tick(Engine& engine) override;
  // Draws without presenting, so ReadPixels sees the frame.
  void Draw(Engine& engine);
  void Present();

  const DrawList& lastDrawList() const;
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  const std::string& rendererName() const { return rendererName_; }

 private:
  struct Impl;
  Window(Engine& engine, std::unique_ptr<Impl> impl);
  void SyncScreenSize();

  Engine& engine_;
  std::unique_ptr<Impl> impl_;
  std::shared_ptr<const LookBook> looks_;
  std::unique_ptr<DrawList> list_;
  std::filesystem::path screenshot_;
  std::int64_t screenshotFrame_ = 0;
  bool quitAfterScreenshot_ = false;
  bool screenshotTaken_ = false;
  bool screenshotFailed_ = false;
  bool vsync_ = true;
  float refreshRate_ = 60;
  std::uint64_t lastPresent_ = 0;
  int width_ = 0, height_ = 0;
  std::string rendererName_;
};

}  // namespace engine::render
