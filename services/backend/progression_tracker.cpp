/*
 * Keeps the player level and try counts in the engine settings and the level timer in static
 * fields. A level is timed from StartLevelDurationRecord to StopLevelDurationRecord, while
 * HandlePausedTime and AddPausedDuration measure the game time to leave out. The result stays in
 * CurrentLevelDuration after the stop.
 */
#include "services/backend/progression_tracker.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"
#include "services/backend/backend_records.h"

namespace services {
namespace {

constexpr const char* kPlayerLevelKey = "Wexlo_Player_Game_Level";

ENGINE_STATIC_RESET([] {
  ProgressionTracker::CurrentLevelDuration = 0;
  ProgressionTracker::PausedLevelDuration = 0;
  ProgressionTracker::PausedTime = 0;
  ProgressionTracker::LastPostedProgressionEvent = LevelEvent::None;
  ProgressionTracker::LastLevelIncrementTime = -100;
  ProgressionTracker::LevelStartTime = 0;
  ProgressionTracker::IsLevelPlaying = false;
});

// Level "3_level" gives "Wexlo_Player_Game_Level_3_level_Try_Count".
std::string TryCountKey(const std::string& level) { return std::string(kPlayerLevelKey) + "_" + level + "_Try_Count"; }

// A whole number with blanks around, an optional sign and digit-group commas; nothing else.
std::optional<long long> ParseWholeNumber(const std::string& text) {
  std::string digits;
  std::size_t i = 0, n = text.size();
  while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  while (n > i && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Commas are accepted anywhere after the first digit and dropped, so " 1,234 " gives 1234, while
  // "7_level" gives no number.
  for (; i < n; ++i) {
    char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    else if (c != ',' || digits.empty()) return std::nullopt;
  }
  if (digits.empty()) return std::nullopt;
  long long v = 0;
  auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // Too many digits for a long long make from_chars report an error, which counts as no number.
  if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
  return negative ? -v : v;
}

}  // namespace

double ProgressionTracker::GameTime() { return engine::Engine::Current().time().time; }

std::string ProgressionTracker::GetPlayerLevel() {
  return engine::Engine::Current().settings().GetString(kPlayerLevelKey, "1");
}

void ProgressionTracker::SetPlayerLevel(const std::string& level) {
  engine::Engine::Current().settings().SetString(kPlayerLevelKey, level);
}

int ProgressionTracker::CurrentLevelTryCount() {
  return engine::Engine::Current().settings().GetInt(TryCountKey(GetPlayerLevel()), 0);
}

void ProgressionTracker::IncrementLevelTryCount() {
  auto& s = engine::Engine::Current().settings();
  std::string key = TryCountKey(GetPlayerLevel());
  int count = s.GetInt(key, 0);
  if (count < std::numeric_limits<int>::max()) s.SetInt(key, count + 1);
}

void ProgressionTracker::StartLevelDurationRecord() {
  // A repeated start keeps the first start time.
  if (IsLevelPlaying) return;
  IsLevelPlaying = true;
  LevelStartTime = GameTime();
  PausedLevelDuration = 0;
}

void ProgressionTracker::StopLevelDurationRecord() {
  IsLevelPlaying = false;
  // Must run before the two fields below are cleared, since it subtracts both.
  CalculateLevelDuration();
  LevelStartTime = 0;
  PausedLevelDuration = 0;
}

void ProgressionTracker::CalculateLevelDuration() {
  // A start at 10, 5 paused and an end at 40 give 25.0.
  CurrentLevelDuration = RoundOneDecimal(GameTime() - LevelStartTime - PausedLevelDuration);
}

void ProgressionTracker::HandlePausedTime() {
  if (!IsLevelPlaying) return;
  PausedTime = GameTime();
  CalculateLevelDuration();
}

void ProgressionTracker::AddPausedDuration() {
  if (PausedTime > 0) PausedLevelDuration += GameTime() - PausedTime;
  IsLevelPlaying = true;
}

void ProgressionTracker::IncrementPlayerLevel() {
  double now = GameTime();
  // The initial -100 lets the first raise through even at game time 0.
  if (now - LastLevelIncrementTime < 2.0) return;
  if (auto n = ParseWholeNumber(GetPlayerLevel()); n && *n < std::numeric_limits<long long>::max())
    SetPlayerLevel(std::to_string(*n + 1));
  // Set even when the level text is not a number and stays unchanged.
  LastLevelIncrementTime = static_cast<float>(now);
}

}  // namespace services
