#pragma once
// The two guidance tracks. Declared here because the stored guidance keys are framework keys;
// the guidance runner uses this type.
#include <string>

namespace framework {

enum class FTUEType { MainMenu, InGame };

inline std::string ToString(FTUEType type) { return type == FTUEType::MainMenu ? "MainMenu" : "InGame"; }

}  // namespace framework
