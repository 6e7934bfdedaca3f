#include "engine/render/window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/look_book.h"
#include "engine/ui/input.h"

namespace engine::render {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr int kTextKeepFrames = 120;  // a text texture unused this long is dropped

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

std::string FontFile(bool bold) {
  const char* name = bold ? "CAMP_PATROL_FONT_BOLD" : "CAMP_PATROL_FONT";
  if (const char* env = std::getenv(name); env && *env) return env;
  return std::string(kFontFolder) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

// Texts are rasterised at sizes about 12 % apart and scaled to the size asked for, so a
// number floating toward the camera does not make a new texture every frame.
int QuantizedSize(float px) {
  float q = std::round(std::log(std::max(px, 1.f)) / std::log(1.12f));
  return std::clamp(static_cast<int>(std::lround(std::pow(1.12f, q))), 6, 160);
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool ttfInit = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  bool fontMissingLogged = false;
  struct Text {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0, size = 0;
    std::int64_t used = 0;
  };
  std::unordered_map<std::string, Text> texts;
  std::vector<SDL_Vertex> vertices;
  std::map<SDL_FingerID, int> fingers;
  bool mouseDown = false;
  std::int64_t frame = 0;

  ~Impl() {
    for (auto& [k, t] : texts) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts)
      if (f) TTF_CloseFont(f);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttfInit) TTF_Quit();
    // SDL's video stays up until the process ends: quitting it unloads the X11 libraries it
    // opened (their allocations then show as leaks of unknown modules), and the next window
    // would only load them again.
  }

  TTF_Font* Font(int size, bool bold) {
    auto key = std::make_pair(size, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(FontFile(bold).c_str(), size);
    if (!f && bold) f = TTF_OpenFont(FontFile(false).c_str(), size);
    if (!f && !fontMissingLogged) {
      log::Error("render: no font at " + FontFile(bold) + " (fonts-dejavu-core, or set CAMP_PATROL_FONT); texts are not drawn");
      fontMissingLogged = true;
    }
    fonts[key] = f;
    return f;
  }

  Text* TextTexture(const std::string& s, int size, bool bold) {
    std::string key = std::to_string(size) + (bold ? "b:" : ":") + s;
    auto it = texts.find(key);
    if (it == texts.end()) {
      TTF_Font* font = Font(size, bold);
      if (!font) return nullptr;
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
      if (!surface) return nullptr;
      Text t;
      t.texture = SDL_CreateTextureFromSurface(renderer, surface);
      t.w = surface->w;
      t.h = surface->h;
      t.size = size;
      SDL_FreeSurface(surface);
      if (!t.texture) return nullptr;
      SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      it = texts.emplace(std::move(key), t).first;
    }
    it->second.used = frame;
    return &it->second;
  }

  void DropUnusedTexts() {
    if (frame % 60 != 0) return;
    for (auto it = texts.begin(); it != texts.end();) {
      if (frame - it->second.used > kTextKeepFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
  }
};

Window* Window::Open(Engine& engine, const WindowOptions& options, std::string* error) {
  auto fail = [&](std::string why) -> Window* {
    if (error) *error = std::move(why);
    return nullptr;
  };
  auto impl = std::make_unique<Impl>();
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return fail(std::string("no display: ") + SDL_GetError());
  if (SDL_GetNumVideoDisplays() < 1) return fail(std::string("no display: ") + SDL_GetError());
  // With no display SDL falls back to drivers that draw nowhere; a window there would run the
  // game in real time with nobody to see it. Only an explicit SDL_VIDEODRIVER asks for them.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked || std::strcmp(asked, driver) != 0) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return fail(std::string("no display (only SDL's ") + driver + " driver)");
    }
  }
  if (TTF_Init() != 0) return fail(std::string("no text library: ") + TTF_GetError());
  impl->ttfInit = true;

  // SDL's own rasteriser presents through the X server directly; otherwise SDL would hand its
  // picture to a GL renderer each frame, which on a machine without a graphics card is a
  // second software rasteriser.
  if (options.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, options.width), std::max(1, options.height), flags);
  if (!impl->window) return fail(std::string("cannot open a window: ") + SDL_GetError());
  Uint32 rflags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!options.softwareRenderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, rflags | SDL_RENDERER_ACCELERATED);
  if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, rflags | SDL_RENDERER_SOFTWARE);
  if (!impl->renderer) return fail(std::string("cannot draw in the window: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);

  auto* w = new Window(engine, std::move(impl));
  w->vsync_ = options.vsync;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) w->refreshRate_ = static_cast<float>(mode.refresh_rate);
  engine.AddSystem(Phase::EndOfFrame, std::unique_ptr<System>(w));
  return w;
}

Window::Window(Engine& engine, std::unique_ptr<Impl> impl)
    : engine_(engine), impl_(std::move(impl)), looks_(LookBook::Load(engine)), list_(std::make_unique<DrawList>()) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl_->renderer, &info) == 0) rendererName_ = info.name;
  SyncScreenSize();
  log::Info("render: window " + std::to_string(width_) + "x" + std::to_string(height_) + " (" + rendererName_ + ")");
}

Window::~Window() = default;

const DrawList& Window::lastDrawList() const { return *list_; }

void Window::SyncScreenSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0 || w <= 0 || h <= 0)
    SDL_GetWindowSize(impl_->window, &w, &h);
  width_ = std::max(1, w);
  height_ = std::max(1, h);
  engine_.screenWidth = width_;
  engine_.screenHeight = height_;
}

WindowEvents Window::PollEvents() {
  WindowEvents out;
  ui::Input& input = ui::Input::Of(engine_);
  int ww = 1, wh = 1;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  const float sx = static_cast<float>(width_) / static_cast<float>(std::max(1, ww));
  const float sy = static_cast<float>(height_) / static_cast<float>(std::max(1, wh));
  auto mouse = [&](int x, int y) {
    return Vector2{(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(height_) - (static_cast<float>(y) + 0.5f) * sy};
  };
  auto finger = [&](float x, float y) {
    return Vector2{x * static_cast<float>(width_), static_cast<float>(height_) * (1 - y)};
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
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
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) out.escape = true;
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_BACKQUOTE || e.key.keysym.sym == SDLK_F1)) out.consoleKey = true;
        break;
      default: break;
    }
  }
  return out;
}

void Window::Draw(Engine& engine) {
  Impl& m = *impl_;
  ++m.frame;
  BuildDrawList(engine, *looks_, *list_);
  const DrawList& list = *list_;
  const float H = static_cast<float>(height_);
  SDL_Renderer* r = m.renderer;
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, Byte(list.background.r), Byte(list.background.g), Byte(list.background.b), 255);
  SDL_RenderClear(r);

  auto put = [&](const std::vector<Vertex>& vs) {
    for (const Vertex& v : vs)
      m.vertices.push_back(SDL_Vertex{{v.position.x, H - v.position.y},
                                      {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                                      {0, 0}});
  };
  // SDL's software rasteriser fills opaque triangles of one colour much faster than blended
  // ones, so a batch without transparency is drawn without blending.
  auto flush = [&] {
    if (m.vertices.empty()) return;
    bool opaque = true;
    for (const SDL_Vertex& v : m.vertices)
      if (v.color.a != 255) {
        opaque = false;
        break;
      }
    SDL_SetRenderDrawBlendMode(r, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, m.vertices.data(), static_cast<int>(m.vertices.size()), nullptr, 0);
    m.vertices.clear();
  };
  // An upright rectangle of one colour (most of the interface) is a filled rectangle.
  auto fillRect = [&](const std::vector<Vertex>& vs) {
    if (vs.size() != 6) return false;
    float x0 = vs[0].position.x, x1 = x0, y0 = vs[0].position.y, y1 = y0;
    for (const Vertex& v : vs) {
      if (!(v.color == vs[0].color)) return false;
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    for (const Vertex& v : vs)
      if ((v.position.x != x0 && v.position.x != x1) || (v.position.y != y0 && v.position.y != y1)) return false;
    // Quads come as two triangles over opposite corners: the four corners must all be there.
    int corners = 0;
    for (float cx : {x0, x1})
      for (float cy : {y0, y1})
        for (const Vertex& v : vs)
          if (v.position.x == cx && v.position.y == cy) {
            ++corners;
            break;
          }
    if (corners != 4) return false;
    flush();
    const Color& c = vs[0].color;
    SDL_SetRenderDrawBlendMode(r, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_FRect rect{x0, H - y1, x1 - x0, y1 - y0};
    SDL_RenderFillRectF(r, &rect);
    return true;
  };
  put(list.ground);
  flush();
  // Runs of opaque triangles and runs of see-through ones, in depth order.
  for (std::size_t i = 0; i + 2 < list.world.size(); i += 3) {
    const bool opaque = list.world[i].color.a >= 1 && list.world[i + 1].color.a >= 1 && list.world[i + 2].color.a >= 1;
    if (!m.vertices.empty() && opaque != (m.vertices.back().color.a == 255)) flush();
    for (std::size_t k = i; k < i + 3; ++k) {
      const Vertex& v = list.world[k];
      m.vertices.push_back(SDL_Vertex{{v.position.x, H - v.position.y},
                                      {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), opaque ? Uint8{255} : Byte(v.color.a)},
                                      {0, 0}});
    }
  }
  flush();

  std::optional<Rect> clip;
  auto setClip = [&](const std::optional<Rect>& c) {
    if (c == clip) return;
    flush();
    clip = c;
    if (!c) {
      SDL_RenderSetClipRect(r, nullptr);
      return;
    }
    SDL_Rect rect{static_cast<int>(std::floor(c->x)), static_cast<int>(std::floor(H - (c->y + c->height))),
                  static_cast<int>(std::ceil(c->width)), static_cast<int>(std::ceil(c->height))};
    // An empty clip would mean "no clip" to SDL: a mask of no size shows nothing instead.
    if (rect.w <= 0 || rect.h <= 0) rect = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(r, &rect);
  };

  for (const OverlayItem& item : list.overlay) {
    setClip(item.clip);
    if (item.kind == OverlayItem::Kind::Triangles) {
      if (!fillRect(item.vertices)) put(item.vertices);
      continue;
    }
    if (item.pixelSize < 1) continue;
    flush();
    const int size = QuantizedSize(item.pixelSize);
    Impl::Text* t = m.TextTexture(item.text, size, item.bold);
    if (!t) continue;
    float scale = item.pixelSize / static_cast<float>(t->size);
    float w = static_cast<float>(t->w) * scale, h = static_cast<float>(t->h) * scale;
    if (item.box.width > 0 && w > item.box.width) {
      float s = item.box.width / w;
      w *= s;
      h *= s;
    }
    const int a = static_cast<int>(item.alignment);
    const int column = a % 3, row = a / 3;  // left, centre, right; top, middle, bottom
    float x = column == 0 ? item.box.x : column == 1 ? item.box.x + (item.box.width - w) / 2 : item.box.x + item.box.width - w;
    float y = row == 0 ? item.box.y + item.box.height - h : row == 1 ? item.box.y + (item.box.height - h) / 2 : item.box.y;
    SDL_FRect dst{x, H - (y + h), w, h};
    SDL_SetTextureColorMod(t->texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(t->texture, Byte(item.color.a));
    SDL_RenderCopyF(r, t->texture, nullptr, &dst);
  }
  flush();
  SDL_RenderSetClipRect(r, nullptr);
  m.DropUnusedTexts();

  if (!screenshot_.empty() && engine.time().frameCount >= screenshotFrame_) {
    std::string why;
    if (WritePng(screenshot_, ReadPixels(), &why)) {
      log::Info("render: screenshot " + screenshot_.string());
    } else {
      log::Error("render: screenshot failed: " + why);
      screenshotFailed_ = true;
    }
    screenshot_.clear();
    screenshotTaken_ = true;
    if (quitAfterScreenshot_) engine.Quit();
  }
}

void Window::RequestScreenshot(std::filesystem::path file, std::int64_t frame, bool thenQuit) {
  screenshot_ = std::move(file);
  screenshotFrame_ = frame;
  quitAfterScreenshot_ = thenQuit;
  screenshotTaken_ = false;
}

void Window::Present() {
  SDL_RenderPresent(impl_->renderer);
  if (!vsync_) return;
  // Not every renderer waits for the refresh (SDL's software one never does): keep to the
  // display's rate by hand.
  const std::uint64_t freq = SDL_GetPerformanceFrequency();
  const std::uint64_t period = static_cast<std::uint64_t>(static_cast<double>(freq) / refreshRate_);
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (lastPresent_ != 0 && now - lastPresent_ < period) {
    const std::uint64_t waitMs = (period - (now - lastPresent_)) * 1000 / freq;
    if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
    now = SDL_GetPerformanceCounter();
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
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), width_ * 4) != 0) {
    log::Error(std::string("render: cannot read the window's pixels: ") + SDL_GetError());
    return Image{};
  }
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // the window is opaque
  return img;
}

}  // namespace engine::render
