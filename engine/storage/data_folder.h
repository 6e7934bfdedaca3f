#pragma once
// The persistent data folder and the file operations used on it. Files there are replaced
// atomically so that a crash mid-write leaves either the old or the new content, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// `--data-dir` value when given, else $XDG_DATA_HOME/camp-patrol, else
// $HOME/.local/share/camp-patrol. The folder is created; a failure is logged and the path
// is returned anyway (writes there will then fail and be logged).
std::filesystem::path ResolveDataFolder(const std::optional<std::string>& flag);

// Writes a temporary file beside `file`, flushes it to disk, then renames it over `file`.
// Logs and returns false on failure (the old content is then untouched).
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view content);

// Whole file content; nullopt when missing or unreadable (only the latter is logged).
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Renames a damaged file to "<name>.damaged-<n>" with the first free n, so that it is
// kept for inspection instead of being overwritten. Returns the new path; logged.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

}  // namespace engine
