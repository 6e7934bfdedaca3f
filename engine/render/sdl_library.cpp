/*
 * Loads SDL2 and SDL2_ttf at run time and fills a table of function pointers from them.
 * OpenSdlLibrary does one full attempt and either returns a complete table or closes what it
 * opened. Sdl wraps it in a process-wide single attempt whose result, table or error text, is
 * shared by all callers.
 */
#include "engine/render/sdl_library.h"

#include <dlfcn.h>

#include <mutex>

#include "engine/core/shared_library.h"

namespace engine::render {

// Opens the window library first, then the text library, and binds the fields one by one; both
// handles are deliberately dropped on success, since the table's pointers lead into the mapped
// files. Destroying the returned table therefore frees the table alone.
std::unique_ptr<SdlLibrary> OpenSdlLibrary(const char* sdlFile, const char* ttfFile, std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<SdlLibrary> {
    if (error) *error = "cannot load the window library (" + why + ")";
    return nullptr;
  };
  // Local: the text library finds the window library through its own dependency, so nothing
  // else in the process sees their symbols.
  std::string why;
  void* sdl = OpenSharedLibrary({sdlFile}, why);
  if (sdl == nullptr) return fail(why);
  void* ttf = OpenSharedLibrary({ttfFile}, why);
  if (ttf == nullptr) {
    dlclose(sdl);
    return fail(why);
  }

  auto api = std::make_unique<SdlLibrary>();
  const char* missing = nullptr;
  const char* missingFrom = nullptr;
  // Only the first missing symbol is kept, and later binds do nothing, so the error names the
  // earliest one in the list below. With libm.so.6 as the window library it is SDL_GetError. The
  // field is a generic reference because every function pointer has its own type.
  auto bind = [&](void* lib, const char* file, auto& fn, const char* symbol) {
    if (missing != nullptr) return;
    if (!BindSymbol(lib, fn, symbol)) {
      missing = symbol;
      missingFrom = file;
    }
  };
  // s looks in the window library and t in the text library, so a missing function is reported
  // with the file it was expected in. A function added to the table needs its line here too, or
  // its pointer stays null.
  auto s = [&](auto& fn, const char* symbol) { bind(sdl, sdlFile, fn, symbol); };
  auto t = [&](auto& fn, const char* symbol) { bind(ttf, ttfFile, fn, symbol); };
  s(api->GetError, "SDL_GetError");
  s(api->WasInit, "SDL_WasInit");
  s(api->InitSubSystem, "SDL_InitSubSystem");
  s(api->QuitSubSystem, "SDL_QuitSubSystem");
  s(api->GetNumVideoDisplays, "SDL_GetNumVideoDisplays");
  s(api->GetCurrentVideoDriver, "SDL_GetCurrentVideoDriver");
  s(api->GetCurrentDisplayMode, "SDL_GetCurrentDisplayMode");
  s(api->SetHint, "SDL_SetHint");
  s(api->CreateWindow, "SDL_CreateWindow");
  s(api->DestroyWindow, "SDL_DestroyWindow");
  s(api->GetWindowSize, "SDL_GetWindowSize");
  s(api->PollEvent, "SDL_PollEvent");
  s(api->GetPerformanceCounter, "SDL_GetPerformanceCounter");
  s(api->GetPerformanceFrequency, "SDL_GetPerformanceFrequency");
  s(api->Delay, "SDL_Delay");
  s(api->CreateRenderer, "SDL_CreateRenderer");
  s(api->CreateSoftwareRenderer, "SDL_CreateSoftwareRenderer");
  s(api->DestroyRenderer, "SDL_DestroyRenderer");
  s(api->GetRendererInfo, "SDL_GetRendererInfo");
  s(api->GetRendererOutputSize, "SDL_GetRendererOutputSize");
  s(api->SetRenderDrawBlendMode, "SDL_SetRenderDrawBlendMode");
  s(api->SetRenderDrawColor, "SDL_SetRenderDrawColor");
  s(api->RenderSetClipRect, "SDL_RenderSetClipRect");
  s(api->RenderClear, "SDL_RenderClear");
  s(api->RenderGeometry, "SDL_RenderGeometry");
  s(api->RenderFillRectF, "SDL_RenderFillRectF");
  s(api->RenderCopyF, "SDL_RenderCopyF");
  s(api->RenderPresent, "SDL_RenderPresent");
  s(api->RenderReadPixels, "SDL_RenderReadPixels");
  s(api->CreateTextureFromSurface, "SDL_CreateTextureFromSurface");
  s(api->DestroyTexture, "SDL_DestroyTexture");
  s(api->SetTextureBlendMode, "SDL_SetTextureBlendMode");
  s(api->SetTextureScaleMode, "SDL_SetTextureScaleMode");
  s(api->SetTextureColorMod, "SDL_SetTextureColorMod");
  s(api->SetTextureAlphaMod, "SDL_SetTextureAlphaMod");
  s(api->CreateRGBSurfaceWithFormat, "SDL_CreateRGBSurfaceWithFormat");
  s(api->FreeSurface, "SDL_FreeSurface");
  s(api->LockSurface, "SDL_LockSurface");
  s(api->UnlockSurface, "SDL_UnlockSurface");
  t(api->TTF_Init, "TTF_Init");
  t(api->TTF_Quit, "TTF_Quit");
  t(api->TTF_OpenFont, "TTF_OpenFont");
  t(api->TTF_CloseFont, "TTF_CloseFont");
  t(api->TTF_SetFontWrappedAlign, "TTF_SetFontWrappedAlign");
  t(api->TTF_SizeUTF8, "TTF_SizeUTF8");
  t(api->TTF_FontHeight, "TTF_FontHeight");
  t(api->TTF_FontLineSkip, "TTF_FontLineSkip");
  t(api->TTF_RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
  t(api->TTF_RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
  if (missing != nullptr) {
    // Nothing bound is kept, so the files can go again.
    dlclose(ttf);
    dlclose(sdl);
    return fail(std::string(missingFrom) + " has no " + missing);
  }
  return api;
}

// The first caller pays for the loading and concurrent callers wait in call_once. A failure is
// remembered as well: later calls do not try again but copy the stored text.
const SdlLibrary* Sdl(std::string* error) {
  // Never freed: painters kept in statics still call it while the process ends.
  static const SdlLibrary* api = nullptr;
  static std::string why;
  static std::once_flag once;
  std::call_once(once, [] { api = OpenSdlLibrary("libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", &why).release(); });
  if (api == nullptr && error) *error = why;
  return api;
}

}  // namespace engine::render
