#pragma once
// PNG files of RGBA pixels (libpng): screenshots, and reading them back in tests.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::render {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
  // x from the left, y from the top; transparent black outside.
  Color At(int x, int y) const;
};

// Written to a temporary file and renamed, so a reader never sees half a picture. False (and
// `error`) when it cannot be written.
bool WritePng(const std::filesystem::path& file, const Image& image, std::string* error = nullptr);
std::optional<Image> ReadPng(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace engine::render
