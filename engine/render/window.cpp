/*
 * Shows the engine's world in an SDL window and feeds the window's input back to the engine. Open
 * builds the SDL objects, then hands the window to the engine as an end-of-frame system. On each
 * Tick the scene is turned into a draw list, painted, saved if a screenshot is due, presented, and
 * only then are events read, so input reaches the game after the frame just shown. The window's
 * pixel size is shared state: SyncScreenSize keeps it equal in the window and the engine, and
 * painting, pointer positions and screenshots rely on it.
 */
#include "engine/render/window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/look_book.h"
#include "engine/render/painter.h"
#include "engine/render/sdl_library.h"
#include "engine/ui/input.h"

namespace engine::render {

// Owns the SDL objects. The destructor copes with any of them being null, so Open can return early
// at any step and leave the cleanup to it.
struct Window::Impl {
  const SdlLibrary* sdl = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Painter> painter;
  // SDL's finger ids mapped to the small pointer numbers given to the input; an entry lives from
  // finger down to finger up.
  std::map<SDL_FingerID, int> fingers;
  // Whether a left press was passed on and not yet released; moves and releases without one are
  // ignored.
  bool mouseDown = false;

  ~Impl() {
    painter.reset();  // its textures belong to the renderer
    if (renderer) sdl->DestroyRenderer(renderer);
    if (window) sdl->DestroyWindow(window);
    // SDL's video stays up until the process ends: quitting it unloads the X11 libraries it
    // opened (their allocations then show as leaks of unknown modules), and the next window
    // would only load them again.
  }
};

// The returned pointer does not own the window: the engine does, through AddSystem. On failure the
// result is null and the partly built Impl cleans up after itself.
Window* Window::Open(Engine& engine, const WindowOptions& options, std::string* error) {
  auto fail = [&](std::string why) -> Window* {
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::string loadError;
  const SdlLibrary* sdl = Sdl(&loadError);
  if (!sdl) return fail(loadError);
  auto impl = std::make_unique<Impl>();
  impl->sdl = sdl;
  // Video may still be up from an earlier window, as the destructor leaves it running; it is then
  // reused without a second init.
  if (!sdl->WasInit(SDL_INIT_VIDEO) && sdl->InitSubSystem(SDL_INIT_VIDEO) != 0)
    return fail(std::string("no display: ") + sdl->GetError());
  if (sdl->GetNumVideoDisplays() < 1) return fail(std::string("no display: ") + sdl->GetError());
  // With no display SDL falls back to drivers that draw nowhere; a window there would run the
  // game in real time with nobody to see it. Only an explicit SDL_VIDEODRIVER asks for them.
  if (const char* driver = sdl->GetCurrentVideoDriver(); driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    // The variable must name exactly the driver in use: with SDL_VIDEODRIVER=dummy the dummy
    // driver is accepted, while the same driver reached by fallback is refused.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked || std::strcmp(asked, driver) != 0) {
      sdl->QuitSubSystem(SDL_INIT_VIDEO);
      return fail(std::string("no display (only SDL's ") + driver + " driver)");
    }
  }

  // SDL's own rasteriser presents through the X server directly; otherwise SDL would hand its
  // picture to a GL renderer each frame, which on a machine without a graphics card is a
  // second software rasteriser.
  if (options.softwareRenderer) sdl->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  impl->window = sdl->CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, options.width), std::max(1, options.height), flags);
  if (!impl->window) return fail(std::string("cannot open a window: ") + sdl->GetError());
  Uint32 rflags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!options.softwareRenderer) impl->renderer = sdl->CreateRenderer(impl->window, -1, rflags | SDL_RENDERER_ACCELERATED);
  // Reached when software was asked for or when no accelerated renderer could be made, so a
  // missing graphics driver does not stop the window from opening.
  if (!impl->renderer) impl->renderer = sdl->CreateRenderer(impl->window, -1, rflags | SDL_RENDERER_SOFTWARE);
  if (!impl->renderer) return fail(std::string("cannot draw in the window: ") + sdl->GetError());
  sdl->SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  impl->painter = std::make_unique<Painter>(impl->renderer);
  if (!impl->painter->ready()) return fail(std::string("no text library: ") + sdl->GetError());

  auto* w = new Window(engine, std::move(impl));
  w->vsync_ = options.vsync;
  SDL_DisplayMode mode;
  // Display 0 sets the pace used by Present; if its rate is unknown (0), the member's own default
  // stays.
  if (sdl->GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) w->refreshRate_ = static_cast<float>(mode.refresh_rate);
  engine.AddSystem(Phase::EndOfFrame, std::unique_ptr<System>(w));
  return w;
}

Window::Window(Engine& engine, std::unique_ptr<Impl> impl)
    : engine_(engine), impl_(std::move(impl)), looks_(LookBook::Load(engine)), list_(std::make_unique<DrawList>()) {
  // The renderer must already exist here, as its name and output size are read from it. The size
  // is synced at once, so the engine knows the real screen before the first frame.
  SDL_RendererInfo info;
  if (impl_->sdl->GetRendererInfo(impl_->renderer, &info) == 0) rendererName_ = info.name;
  SyncScreenSize();
  log::Info("render: window " + std::to_string(width_) + "x" + std::to_string(height_) + " (" + rendererName_ + ")");
}

Window::~Window() = default;

const DrawList& Window::lastDrawList() const { return *list_; }

void Window::SyncScreenSize() {
  int w = 0, h = 0;
  // The output size counts real pixels, which on a high-density display can exceed the window
  // size; the window size is only the fallback. Both sides are then held to at least 1, so later
  // divisions by them are valid.
  if (impl_->sdl->GetRendererOutputSize(impl_->renderer, &w, &h) != 0 || w <= 0 || h <= 0)
    impl_->sdl->GetWindowSize(impl_->window, &w, &h);
  width_ = std::max(1, w);
  height_ = std::max(1, h);
  engine_.screenWidth = width_;
  engine_.screenHeight = height_;
}

// Drains SDL's queue. Pointer and focus changes go straight to the engine, while quit and the two
// keys are only flagged for Tick to act on.
WindowEvents Window::PollEvents() {
  WindowEvents out;
  ui::Input& input = ui::Input::Of(engine_);
  int ww = 1, wh = 1;
  impl_->sdl->GetWindowSize(impl_->window, &ww, &wh);
  const float sx = static_cast<float>(width_) / static_cast<float>(std::max(1, ww));
  const float sy = static_cast<float>(height_) / static_cast<float>(std::max(1, wh));
  auto mouse = [&](int x, int y) {
    // Mouse positions come in window units from the top left. Half a unit aims at the middle, the
    // scale turns units into pixels, and y is flipped to the lower-left origin. For a 400x300
    // window with 800x600 pixels, (0, 0) becomes (1, 599).
    return Vector2{(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(height_) - (static_cast<float>(y) + 0.5f) * sy};
  };
  auto finger = [&](float x, float y) {
    // Finger positions come as fractions of the window, so they need no unit scale: (0.25, 0.25)
    // at 800x600 becomes (200, 450).
    return Vector2{x * static_cast<float>(width_), static_cast<float>(height_) * (1 - y)};
  };
  SDL_Event e;
  while (impl_->sdl->PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: out.quit = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.quit = true;
        else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreenSize();
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !engine_.hasFocus()) engine_.SetFocus(true);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && engine_.hasFocus()) engine_.SetFocus(false);
        break;
      // Touches come as finger events; SDL's mouse copies of them are skipped.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          impl_->mouseDown = true;
          input.PointerDown(mouse(e.button.x, e.button.y), 0);
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && impl_->mouseDown) input.PointerMove(mouse(e.motion.x, e.motion.y), 0);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && impl_->mouseDown) {
          impl_->mouseDown = false;
          input.PointerUp(mouse(e.button.x, e.button.y), 0);
        }
        break;
      case SDL_FINGERDOWN: {
        // Finds the lowest number no held finger uses, starting over after each clash because the
        // map is not ordered by number. With 0 and 1 held and 0 lifted, the next finger gets 0
        // again.
        int id = 0;
        for (bool taken = true; taken; ) {
          taken = false;
          for (auto& [f, p] : impl_->fingers)
            if (p == id) taken = true;
          if (taken) ++id;
        }
        impl_->fingers[e.tfinger.fingerId] = id;
        input.PointerDown(finger(e.tfinger.x, e.tfinger.y), id);
        break;
      }
      case SDL_FINGERMOTION:
        if (auto it = impl_->fingers.find(e.tfinger.fingerId); it != impl_->fingers.end())
          input.PointerMove(finger(e.tfinger.x, e.tfinger.y), it->second);
        break;
      case SDL_FINGERUP:
        if (auto it = impl_->fingers.find(e.tfinger.fingerId); it != impl_->fingers.end()) {
          input.PointerUp(finger(e.tfinger.x, e.tfinger.y), it->second);
          impl_->fingers.erase(it);
        }
        break;
      case SDL_KEYDOWN:
        // Key repeats are dropped, so holding a key down triggers its action once.
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) out.escape = true;
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_BACKQUOTE || e.key.keysym.sym == SDLK_F1)) out.consoleKey = true;
        break;
      default: break;
    }
  }
  return out;
}

void Window::Draw(Engine& engine) {
  BuildDrawList(engine, *looks_, *list_);
  impl_->painter->Paint(*list_, height_);

  // Must stay between painting and presenting: SDL does not promise the back buffer's contents
  // after a present. The frame test is "at least", so a request for a frame already past is served
  // by the next Draw.
  if (!screenshot_.empty() && engine.time().frameCount >= screenshotFrame_) {
    std::string why;
    if (WritePng(screenshot_, ReadPixels(), &why)) {
      log::Info("render: screenshot " + screenshot_.string());
    } else {
      log::Error("render: screenshot failed: " + why);
      screenshotFailed_ = true;
    }
    // Cleared on failure too, so a request is tried once. Taken then means finished, and the
    // failed flag tells the outcome; a requested quit follows either way.
    screenshot_.clear();
    screenshotTaken_ = true;
    if (quitAfterScreenshot_) engine.Quit();
  }
}

// Only notes the request, which Draw serves later. A second call before that replaces the first,
// since there is room for one.
void Window::RequestScreenshot(std::filesystem::path file, std::int64_t frame, bool thenQuit) {
  screenshot_ = std::move(file);
  screenshotFrame_ = frame;
  quitAfterScreenshot_ = thenQuit;
  screenshotTaken_ = false;
}

void Window::Present() {
  impl_->sdl->RenderPresent(impl_->renderer);
  if (!vsync_) return;
  // Not every renderer waits for the refresh (SDL's software one never does): keep to the
  // display's rate by hand.
  const std::uint64_t freq = impl_->sdl->GetPerformanceFrequency();
  // Counter ticks per refresh: at 1,000,000,000 ticks a second and 60 Hz, 16,666,666.
  const std::uint64_t period = static_cast<std::uint64_t>(static_cast<double>(freq) / refreshRate_);
  std::uint64_t now = impl_->sdl->GetPerformanceCounter();
  // A lastPresent_ of 0 means there is no earlier frame to measure from. If 10,000,000 of those
  // ticks have passed, the remaining 6,666,666 make a delay of 6 ms, rounded down. A renderer that
  // already waited for the refresh leaves little or nothing to add.
  if (lastPresent_ != 0 && now - lastPresent_ < period) {
    const std::uint64_t waitMs = (period - (now - lastPresent_)) * 1000 / freq;
    if (waitMs > 0) impl_->sdl->Delay(static_cast<Uint32>(waitMs));
    // Read again after the delay, so the next period is measured from the end of this wait.
    now = impl_->sdl->GetPerformanceCounter();
  }
  lastPresent_ = now;
}

void Window::Tick(Engine& engine) {
  Draw(engine);
  Present();
  WindowEvents events = PollEvents();
  if (events.quit) engine.Quit();
  if (events.escape && onEscape) onEscape();
  if (events.consoleKey && onConsoleKey) onConsoleKey();
}

Image Window::ReadPixels() const {
  Image img;
  img.width = width_;
  img.height = height_;
  img.rgba.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
  // Rows are packed at 4 bytes a pixel. ABGR8888 names the order within a 32-bit value; on a
  // little-endian machine the bytes lie in memory as R, G, B, A, which is what Image holds. A
  // failed read returns an empty image, which WritePng then rejects.
  if (impl_->sdl->RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), width_ * 4) != 0) {
    log::Error(std::string("render: cannot read the window's pixels: ") + impl_->sdl->GetError());
    return Image{};
  }
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // the window is opaque
  return img;
}

}  // namespace engine::render
