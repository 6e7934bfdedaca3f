/*
 * Maps a status text to its enum value by exact, case-sensitive match; any other text, the empty
 * one included, becomes NotDetermined.
 */
#pragma once
#include <string_view>

namespace services {

enum class IDFAStatus { Authorized = 0, Denied = 1, Restricted = 2, NotDetermined = 3 };

struct IDFAUtilities {
  static IDFAStatus GetType(std::string_view text) {
    if (text == "Authorized") return IDFAStatus::Authorized;
    if (text == "Denied") return IDFAStatus::Denied;
    if (text == "Restricted") return IDFAStatus::Restricted;
    return IDFAStatus::NotDetermined;
  }
};

}  // namespace services
