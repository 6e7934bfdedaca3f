#pragma once
// The window library (SDL2 and SDL2_ttf), opened with the first window, picture or text
// measure rather than linked: a headless run never maps it, nor the display, sound and font
// stacks it pulls in (several megabytes resident). Only this folder calls it, and only
// through this table; SDL's headers give the types.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <memory>
#include <string>

namespace engine::render {

struct SdlLibrary {
  decltype(&::SDL_GetError) GetError;
  decltype(&::SDL_WasInit) WasInit;
  decltype(&::SDL_InitSubSystem) InitSubSystem;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem;
  decltype(&::SDL_GetNumVideoDisplays) GetNumVideoDisplays;
  decltype(&::SDL_GetCurrentVideoDriver) GetCurrentVideoDriver;
  decltype(&::SDL_GetCurrentDisplayMode) GetCurrentDisplayMode;
  decltype(&::SDL_SetHint) SetHint;
  decltype(&::SDL_CreateWindow) CreateWindow;
  decltype(&::SDL_DestroyWindow) DestroyWindow;
  decltype(&::SDL_GetWindowSize) GetWindowSize;
  decltype(&::SDL_PollEvent) PollEvent;
  decltype(&::SDL_GetPerformanceCounter) GetPerformanceCounter;
  decltype(&::SDL_GetPerformanceFrequency) GetPerformanceFrequency;
  decltype(&::SDL_Delay) Delay;
  decltype(&::SDL_CreateRenderer) CreateRenderer;
  decltype(&::SDL_CreateSoftwareRenderer) CreateSoftwareRenderer;
  decltype(&::SDL_DestroyRenderer) DestroyRenderer;
  decltype(&::SDL_GetRendererInfo) GetRendererInfo;
  decltype(&::SDL_GetRendererOutputSize) GetRendererOutputSize;
  decltype(&::SDL_SetRenderDrawBlendMode) SetRenderDrawBlendMode;
  decltype(&::SDL_SetRenderDrawColor) SetRenderDrawColor;
  decltype(&::SDL_RenderSetClipRect) RenderSetClipRect;
  decltype(&::SDL_RenderClear) RenderClear;
  decltype(&::SDL_RenderGeometry) RenderGeometry;
  decltype(&::SDL_RenderFillRectF) RenderFillRectF;
  decltype(&::SDL_RenderCopyF) RenderCopyF;
  decltype(&::SDL_RenderPresent) RenderPresent;
  decltype(&::SDL_RenderReadPixels) RenderReadPixels;
  decltype(&::SDL_CreateTextureFromSurface) CreateTextureFromSurface;
  decltype(&::SDL_DestroyTexture) DestroyTexture;
  decltype(&::SDL_SetTextureBlendMode) SetTextureBlendMode;
  decltype(&::SDL_SetTextureScaleMode) SetTextureScaleMode;
  decltype(&::SDL_SetTextureColorMod) SetTextureColorMod;
  decltype(&::SDL_SetTextureAlphaMod) SetTextureAlphaMod;
  decltype(&::SDL_CreateRGBSurfaceWithFormat) CreateRGBSurfaceWithFormat;
  decltype(&::SDL_FreeSurface) FreeSurface;
  decltype(&::SDL_LockSurface) LockSurface;
  decltype(&::SDL_UnlockSurface) UnlockSurface;

  decltype(&::TTF_Init) TTF_Init;
  decltype(&::TTF_Quit) TTF_Quit;
  decltype(&::TTF_OpenFont) TTF_OpenFont;
  decltype(&::TTF_CloseFont) TTF_CloseFont;
  decltype(&::TTF_SetFontWrappedAlign) TTF_SetFontWrappedAlign;
  decltype(&::TTF_SizeUTF8) TTF_SizeUTF8;
  decltype(&::TTF_FontHeight) TTF_FontHeight;
  decltype(&::TTF_FontLineSkip) TTF_FontLineSkip;
  decltype(&::TTF_RenderUTF8_Blended) TTF_RenderUTF8_Blended;
  decltype(&::TTF_RenderUTF8_Blended_Wrapped) TTF_RenderUTF8_Blended_Wrapped;
};

// The library the window draws with, opened on the first call and kept to the end of the
// process. Null when a library file or one of its functions is missing; `error` then says
// which (the same text on every call).
const SdlLibrary* Sdl(std::string* error = nullptr);

// Opens the two library files named and binds every function; bound, the files stay open to
// the end of the process. Null (and `error`) when a file cannot be opened or lacks a function,
// and then nothing stays open. Sdl() opens the installed ones this way.
std::unique_ptr<SdlLibrary> OpenSdlLibrary(const char* sdlFile, const char* ttfFile, std::string* error);

}  // namespace engine::render
