/*
 * Paints a draw list with SDL: the ground, then the world's triangles in list order, then the
 * overlay's pictures and texts. Triangles gather in one vertex batch that is flushed before
 * anything is drawn past it, which keeps the list's order on screen. Fonts and text textures are
 * cached in Impl across frames, and measuring uses the same fonts and size steps as painting, so
 * both agree on a text's size. The list has its origin at the lower left and SDL at the upper
 * left, so each y is flipped by the height on the way out. PaintPicture runs the same painter on a
 * memory surface and copies out the pixels.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/sdl_library.h"

namespace engine::render {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr int kTextKeepFrames = 120;  // a text texture unused this long is dropped

// Clamps before scaling, so a colour outside 0..1 cannot wrap round in the byte; 0.5 gives 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// An environment variable names the font file and wins over the default folder; one that is set
// but empty counts as unset.
std::string FontFile(bool bold) {
  const char* name = bold ? "CAMP_PATROL_FONT_BOLD" : "CAMP_PATROL_FONT";
  if (const char* env = std::getenv(name); env && *env) return env;
  return std::string(kFontFolder) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

// Texts are rasterised at sizes about 12 % apart and scaled to the size asked for, so a
// number floating toward the camera does not make a new texture every frame.
int QuantizedSize(float px) {
  // Rounds to the nearest power of 1.12: 20 pixels is about step 26.4, so step 26, which gives 19,
  // and the text is then drawn at 20/19. The clamp bounds the texture size: 200 pixels is
  // rasterised at 160 and enlarged by 1.25.
  float q = std::round(std::log(std::max(px, 1.f)) / std::log(1.12f));
  return std::clamp(static_cast<int>(std::lround(std::pow(1.12f, q))), 6, 160);
}

}  // namespace

struct Painter::Impl {
  const SdlLibrary* sdl = nullptr;  // null: the library is missing, and nothing is painted
  SDL_Renderer* renderer = nullptr;
  bool ttfInit = false;
  // By size and boldness. A null value records a font that could not be opened, so the file is not
  // tried again for each text.
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  bool fontMissingLogged = false;
  struct Text {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0, size = 0;
    std::int64_t used = 0;
  };
  // The key has no colour in it: textures are rendered white and tinted when drawn, so the same
  // words in two colours share one texture.
  std::unordered_map<std::string, Text> texts;
  std::vector<SDL_Vertex> vertices;
  std::int64_t frame = 0;

  // Textures and fonts go before TTF_Quit. The renderer must still exist here, as the textures
  // belong to it. Without the library both maps stay empty, so the null `sdl` is not used.
  ~Impl() {
    for (auto& [k, t] : texts) sdl->DestroyTexture(t.texture);
    for (auto& [k, f] : fonts)
      if (f) sdl->TTF_CloseFont(f);
    if (ttfInit) sdl->TTF_Quit();
  }

  TTF_Font* Font(int size, bool bold) {
    auto key = std::make_pair(size, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = sdl->TTF_OpenFont(FontFile(bold).c_str(), size);
    // A missing bold font falls back to the regular one, which is then cached under the bold key.
    if (!f && bold) f = sdl->TTF_OpenFont(FontFile(false).c_str(), size);
    if (!f && !fontMissingLogged) {
      log::Error("render: no font at " + FontFile(bold) + " (fonts-dejavu-core, or set CAMP_PATROL_FONT); texts are not drawn");
      fontMissingLogged = true;
    }
    fonts[key] = f;
    return f;
  }

  // `column` places the lines of a text of several lines: 0 left, 1 centre, 2 right.
  Text* TextTexture(const std::string& s, int size, bool bold, int column) {
    const bool lines = s.find('\n') != std::string::npos;
    // Size 19, bold, "PLAY" gives "19b:PLAY". The column enters only for texts of several lines,
    // since a single line looks the same in each column.
    std::string key = std::to_string(size) + (bold ? "b" : "") + (lines ? std::to_string(column) : "") + ":" + s;
    auto it = texts.find(key);
    if (it == texts.end()) {
      TTF_Font* font = Font(size, bold);
      if (!font) return nullptr;
      SDL_Surface* surface = nullptr;
      if (lines) {
        // The alignment is a setting of the font, which other texts share, so it is set before
        // each wrapped rendering.
        sdl->TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                           : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                         : TTF_WRAPPED_ALIGN_RIGHT);
        // A wrap width of 0 breaks lines only at the newlines in the text.
        surface = sdl->TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), SDL_Color{255, 255, 255, 255}, 0);
      } else {
        surface = sdl->TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
      }
      if (!surface) return nullptr;
      Text t;
      t.texture = sdl->CreateTextureFromSurface(renderer, surface);
      t.w = surface->w;
      t.h = surface->h;
      t.size = size;
      sdl->FreeSurface(surface);
      if (!t.texture) return nullptr;
      sdl->SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      // Texts are scaled to the size asked for: a thin stroke must not drop out on the way down.
      sdl->SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
      it = texts.emplace(std::move(key), t).first;
    }
    // Marks the text as used in this frame, which keeps DropUnusedTexts from dropping it.
    it->second.used = frame;
    return &it->second;
  }

  // Sweeps on every 60th frame only. A text last used in frame 59 goes at frame 180 (121 frames),
  // one last used in frame 60 stays then (120) and goes at 240.
  void DropUnusedTexts() {
    if (frame % 60 != 0) return;
    for (auto it = texts.begin(); it != texts.end();) {
      if (frame - it->second.used > kTextKeepFrames) {
        sdl->DestroyTexture(it->second.texture);
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
  }

  void Paint(const DrawList& list, int height);
};

Painter::Painter(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
  impl_->sdl = Sdl();
  impl_->renderer = renderer;
  impl_->ttfInit = impl_->sdl && impl_->sdl->TTF_Init() == 0;
}

// Defined here because Impl is an incomplete type wherever only the header is seen.
Painter::~Painter() = default;

bool Painter::ready() const { return impl_->ttfInit; }

void Painter::Paint(const DrawList& list, int height) {
  if (impl_->sdl) impl_->Paint(list, height);
}

// Measures at the rasterised size and scales to the size asked for, as Paint does. Zero size is
// the answer when there is no font, when SDL_ttf fails or when `pixelSize` is below 1, a size that
// Paint skips too.
Vector2 Painter::Measure(const std::string& text, float pixelSize, bool bold) {
  if (!impl_->ttfInit || pixelSize < 1) return {};
  const int size = QuantizedSize(pixelSize);
  TTF_Font* font = impl_->Font(size, bold);
  if (!font) return {};
  // Lines one under the other, each the font's line skip apart (as the wrapped rendering sets them).
  int widest = 0, lines = 0, h = 0;
  // An empty text counts as one line, and a closing newline adds an empty line: "A\n" has two.
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find('\n', from);
    const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    int w = 0;
    if (impl_->sdl->TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return {};
    widest = std::max(widest, w);
    ++lines;
    if (end == std::string::npos) break;
    from = end + 1;
  }
  // With a line skip of 22 and a font height of 23, three lines are 22 * 2 + 23 = 67 high before
  // scaling.
  const int height = lines == 1 ? h : impl_->sdl->TTF_FontLineSkip(font) * (lines - 1) + impl_->sdl->TTF_FontHeight(font);
  const float scale = pixelSize / static_cast<float>(size);
  return {static_cast<float>(widest) * scale, static_cast<float>(height) * scale};
}

void Painter::Impl::Paint(const DrawList& list, int height) {
  Impl& m = *this;
  ++m.frame;
  const float H = static_cast<float>(height);
  SDL_Renderer* r = m.renderer;
  // A clip left on the renderer would cut the ground and the world. `clip` further down also
  // starts out empty and relies on the renderer agreeing with it.
  m.sdl->RenderSetClipRect(r, nullptr);
  m.sdl->SetRenderDrawColor(r, Byte(list.background.r), Byte(list.background.g), Byte(list.background.b), 255);
  m.sdl->RenderClear(r);

  auto put = [&](const std::vector<Vertex>& vs) {
    for (const Vertex& v : vs)
      m.vertices.push_back(SDL_Vertex{{v.position.x, H - v.position.y},
                                      {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                                      {0, 0}});
  };
  // SDL's software rasteriser fills opaque triangles of one colour much faster than blended
  // ones, so a batch without transparency is drawn without blending.
  auto flush = [&] {
    // Must run before a clip change and before any direct draw; otherwise waiting triangles would
    // be cut by the wrong clip or land on top of what was drawn later.
    if (m.vertices.empty()) return;
    bool opaque = true;
    for (const SDL_Vertex& v : m.vertices)
      if (v.color.a != 255) {
        opaque = false;
        break;
      }
    m.sdl->SetRenderDrawBlendMode(r, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    m.sdl->RenderGeometry(r, nullptr, m.vertices.data(), static_cast<int>(m.vertices.size()), nullptr, 0);
    m.vertices.clear();
  };
  // An upright rectangle of one colour (most of the interface) is a filled rectangle.
  auto fillRect = [&](const std::vector<Vertex>& vs) {
    // False means that nothing was drawn and the caller has to batch the triangles instead.
    if (vs.size() != 6) return false;
    float x0 = vs[0].position.x, x1 = x0, y0 = vs[0].position.y, y1 = y0;
    for (const Vertex& v : vs) {
      if (!(v.color == vs[0].color)) return false;
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // The comparison is exact on purpose: x0 to y1 are copies of vertex values, so a true upright
    // rectangle matches, and one turned even slightly is left to the triangles.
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
    // Two triangles over the same three corners pass the tests above, but cover only half of the
    // rectangle.
    if (corners != 4) return false;
    // This rectangle bypasses the batch, so the triangles before it have to be painted first.
    flush();
    const Color& c = vs[0].color;
    m.sdl->SetRenderDrawBlendMode(r, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    m.sdl->SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    // SDL wants the top edge: at a height of 800, a rectangle from y 100 to 160 starts at 640.
    SDL_FRect rect{x0, H - y1, x1 - x0, y1 - y0};
    m.sdl->RenderFillRectF(r, &rect);
    return true;
  };
  put(list.ground);
  flush();
  // Runs of opaque triangles and runs of see-through ones, in depth order.
  for (std::size_t i = 0; i + 2 < list.world.size(); i += 3) {
    const bool opaque = list.world[i].color.a >= 1 && list.world[i + 1].color.a >= 1 && list.world[i + 2].color.a >= 1;
    // Only the last vertex is asked for the run's kind. Should a run end up mixed, it still paints
    // correctly, because flush looks at all its vertices before turning blending off.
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
    // Neighbouring items with the same clip stay in one batch; only a change costs a flush.
    if (c == clip) return;
    flush();
    clip = c;
    if (!c) {
      m.sdl->RenderSetClipRect(r, nullptr);
      return;
    }
    SDL_Rect rect{static_cast<int>(std::floor(c->x)), static_cast<int>(std::floor(H - (c->y + c->height))),
                  static_cast<int>(std::ceil(c->width)), static_cast<int>(std::ceil(c->height))};
    // An empty clip would mean "no clip" to SDL: a mask of no size shows nothing instead.
    if (rect.w <= 0 || rect.h <= 0) rect = {-10, -10, 1, 1};
    m.sdl->RenderSetClipRect(r, &rect);
  };

  for (const OverlayItem& item : list.overlay) {
    setClip(item.clip);
    if (item.kind == OverlayItem::Kind::Triangles) {
      if (!fillRect(item.vertices)) put(item.vertices);
      continue;
    }
    if (item.pixelSize < 1) continue;
    // Text is copied directly, so the pictures queued before it must already lie under it.
    flush();
    const int size = QuantizedSize(item.pixelSize);
    // The remainder by 3 takes the column out of the alignment's number: 4 gives 1, the centre.
    Text* t = m.TextTexture(item.text, size, item.bold, static_cast<int>(item.alignment) % 3);
    if (!t) continue;
    float scale = item.pixelSize / static_cast<float>(t->size);
    const Rect at = PlaceText(item, {static_cast<float>(t->w) * scale, static_cast<float>(t->h) * scale});
    SDL_FRect dst{at.x, H - (at.y + at.height), at.width, at.height};
    // The tint multiplies the white texture, giving the item's colour. It stays on the texture,
    // which other items may share, so it is set again for each draw.
    m.sdl->SetTextureColorMod(t->texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    m.sdl->SetTextureAlphaMod(t->texture, Byte(item.color.a));
    m.sdl->RenderCopyF(r, t->texture, nullptr, &dst);
  }
  flush();
  // Leaves the renderer unclipped for whoever draws next.
  m.sdl->RenderSetClipRect(r, nullptr);
  m.DropUnusedTexts();
}

// Any failure is logged and returns the Image as constructed, so callers can tell it by its
// missing pixels.
Image PaintPicture(const DrawList& list, int width, int height) {
  Image img;
  std::string why;
  const SdlLibrary* sdl = Sdl(&why);
  if (!sdl) {
    log::Error("render: no picture: " + why);
    return img;
  }
  width = std::max(1, width);
  height = std::max(1, height);
  SDL_Surface* surface = sdl->CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    log::Error(std::string("render: no surface for a picture: ") + sdl->GetError());
    return img;
  }
  if (SDL_Renderer* renderer = sdl->CreateSoftwareRenderer(surface)) {
    {
      // The painter lives in its own block so that its textures are destroyed before the renderer
      // they belong to.
      Painter painter(renderer);
      painter.Paint(list, height);
      // SDL may hold drawing commands back; presenting makes them reach the surface before its
      // pixels are read.
      sdl->RenderPresent(renderer);
    }
    img.width = width;
    img.height = height;
    img.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    sdl->LockSurface(surface);
    // Copies row by row because a surface's pitch may be larger than the width times 4, while the
    // Image has no padding.
    for (int y = 0; y < height; ++y)
      std::memcpy(&img.rgba[static_cast<std::size_t>(y) * width * 4],
                  static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                  static_cast<std::size_t>(width) * 4);
    sdl->UnlockSurface(surface);
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // the picture is opaque
    sdl->DestroyRenderer(renderer);
  } else {
    log::Error(std::string("render: no software renderer for a picture: ") + sdl->GetError());
  }
  // Freed after the renderer, which draws into this surface.
  sdl->FreeSurface(surface);
  return img;
}

// The one static painter keeps its fonts open between calls, so repeated measuring does not open
// the files again.
Vector2 MeasureText(const std::string& text, float pixelSize, bool bold) {
  // Fonts only: no renderer is needed to measure.
  static Painter measurer(nullptr);
  return measurer.Measure(text, pixelSize, bold);
}

}  // namespace engine::render
