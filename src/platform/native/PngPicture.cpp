#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/PictureDecoding.hpp"

namespace nocturo {
namespace {

// Where libpng reads from and where its errors land; reached through its io and error pointers.
struct PngSource {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  char message[160] = {};
};

void readFromMemory(png_structp png, png_bytep out, size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (count > source->bytes.size() - source->at) png_error(png, "PNG data ends early");
  std::memcpy(out, source->bytes.data() + source->at, count);
  source->at += count;
}

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
  auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
  std::snprintf(source->message, sizeof source->message, "%s", message);
  png_longjmp(png, 1);
}

// A warning (a bad ancillary CRC, an unknown chunk) is no reason to refuse, nor to print.
void onPngWarning(png_structp, png_const_charp) {}

// Everything libpng may leave by longjmp, in a frame that owns nothing with a destructor: the
// picture and its row pointers belong to the caller.
bool readPngPixels(png_structp png, png_infop info, const PictureLimits& limits, Image& image,
                   std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, static_cast<png_uint_32>(limits.maxWidth), static_cast<png_uint_32>(limits.maxHeight));
  png_set_chunk_malloc_max(png, limits.maxChunkBytes);
  png_set_chunk_cache_max(png, 128);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  png_set_expand(png);  // palette, low-bit grey and tRNS to 8-bit channels with alpha
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t{width} * 4) png_error(png, "PNG rows of an unexpected layout");
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.rgba.resize(size_t{width} * height * 4);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.rgba.data() + size_t{y} * width * 4;
  // No png_read_end: what follows the rows is not drawn, and checkPngStream (run by
  // decodePicture first) bounded it.
  png_read_image(png, rows.data());
  return true;
}

}  // namespace

Result<Image> decodePng(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  PngSource source{bytes};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onPngError, onPngWarning);
  if (!png) return Error{"cannot decode image: no PNG reader"};
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return Error{"cannot decode image: no PNG reader"};
  }
  png_set_read_fn(png, &source, readFromMemory);
  Image image;
  std::vector<png_bytep> rows;
  const bool read = readPngPixels(png, info, limits, image, rows);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) return Error{std::string("cannot decode image: ") + source.message};
  return image;
}

}  // namespace nocturo
