/*
 * Defines the three states a rewarded video can be in and their names as text.
 */
#pragma once
namespace services {

// Rewarded-video availability.
enum class RWStatus { Unavailable = 0, Available = 1, Watching = 2 };

inline const char* ToString(RWStatus s) {
  switch (s) {
    case RWStatus::Unavailable: return "Unavailable";
    case RWStatus::Available: return "Available";
    case RWStatus::Watching: return "Watching";
  }
  // Reached only by a value outside the three enumerators.
  return "?";
}

}  // namespace services
