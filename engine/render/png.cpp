/*
 * Converts between Image's packed RGBA bytes and PNG files through libpng's simplified API.
 * Failures come back as false or an empty optional, with the text passed through Fail, so callers
 * may leave the error pointer null.
 */
#include "engine/render/png.h"

#include <png.h>

#include <system_error>

namespace engine::render {

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  // Widened before multiplying, so the offset of a large picture is not computed in int. At width
  // 300, pixel (5, 5) starts at byte (5 * 300 + 5) * 4 = 6020.
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

namespace {
void Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}
}  // namespace

bool WritePng(const std::filesystem::path& file, const Image& image, std::string* error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    Fail(error, "no picture to write");
    return false;
  }
  std::filesystem::path tmp = file;
  // Beside the target, so the rename stays within one directory and replaces an old picture in one
  // step.
  tmp += ".tmp";
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(image.width);
  img.height = static_cast<png_uint_32>(image.height);
  img.format = PNG_FORMAT_RGBA;
  bool ok = png_image_write_to_file(&img, tmp.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
  png_image_free(&img);
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, file, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    Fail(error, "cannot write " + file.string());
    return false;
  }
  return true;
}

std::optional<Image> ReadPng(const std::filesystem::path& file, std::string* error) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.c_str())) {
    Fail(error, "cannot read " + file.string() + ": " + img.message);
    return std::nullopt;
  }
  // Set before the buffer is sized: PNG_IMAGE_SIZE depends on the format, and finish_read converts
  // whatever the file holds to it.
  img.format = PNG_FORMAT_RGBA;
  Image out;
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  out.rgba.resize(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) {
    Fail(error, "cannot decode " + file.string() + ": " + img.message);
    png_image_free(&img);
    return std::nullopt;
  }
  return out;
}

}  // namespace engine::render
