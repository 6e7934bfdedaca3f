// The window library opened at run time: a missing file or function is an error that names
// it, never a half-bound table.
#include "engine/render/sdl_library.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kSdl = "libSDL2-2.0.so.0";
constexpr const char* kTtf = "libSDL2_ttf-2.0.so.0";

TEST(SdlLibrary, AMissingFileOrFunctionIsAnErrorThatNamesIt) {
  struct Case {
    const char* sdl;
    const char* ttf;
    std::string says;  // empty: the table is bound
  };
  for (const Case& c : {Case{"libcamp-patrol-none.so.0", kTtf, "libcamp-patrol-none.so.0"},
                        Case{kSdl, "libcamp-patrol-none.so.0", "libcamp-patrol-none.so.0"},
                        Case{"libm.so.6", kTtf, "libm.so.6 has no SDL_GetError"},
                        Case{kSdl, kSdl, std::string(kSdl) + " has no TTF_Init"},
                        Case{kSdl, kTtf, ""}}) {
    SCOPED_TRACE(std::string(c.sdl) + " + " + c.ttf);
    std::string error;
    auto api = engine::render::OpenSdlLibrary(c.sdl, c.ttf, &error);
    if (c.says.empty()) {
      ASSERT_NE(api, nullptr) << error;
      EXPECT_NE(api->CreateWindow, nullptr);
      EXPECT_NE(api->TTF_RenderUTF8_Blended_Wrapped, nullptr);
    } else {
      EXPECT_EQ(api, nullptr);
      EXPECT_NE(error.find("cannot load the window library"), std::string::npos) << error;
      EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
  }
  std::string error;
  EXPECT_NE(engine::render::Sdl(&error), nullptr) << error;
}

}  // namespace
