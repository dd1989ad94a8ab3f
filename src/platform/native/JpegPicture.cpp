#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "platform/PictureDecoding.hpp"

namespace nocturo {
namespace {

// libjpeg's error manager first, so its pointer is ours; the jump leaves the decoder.
struct JpegFailure {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
  char message[JMSG_LENGTH_MAX] = {};
  int warnings = 0;
};

[[noreturn]] void onJpegError(j_common_ptr cinfo) {
  auto* failure = reinterpret_cast<JpegFailure*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, failure->message);
  std::longjmp(failure->jump, 1);
}

// Level −1 is corrupt data libjpeg would paper over (a cut-off file comes out grey): kept, so
// the picture is refused; trace levels are dropped, nothing is printed.
void onJpegMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;
  auto* failure = reinterpret_cast<JpegFailure*>(cinfo->err);
  if (failure->warnings++ == 0) (*cinfo->err->format_message)(cinfo, failure->message);
}

struct ScanGuard {
  jpeg_progress_mgr manager{};
  int maxScans = 0;
};

void onJpegProgress(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  const auto* guard = reinterpret_cast<ScanGuard*>(cinfo->progress);
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= guard->maxScans) return;
  auto* failure = reinterpret_cast<JpegFailure*>(cinfo->err);
  std::snprintf(failure->message, sizeof failure->message, "more than %d progressive scans", guard->maxScans);
  std::longjmp(failure->jump, 1);
}

// Everything libjpeg may leave by longjmp, in a frame that owns nothing with a destructor.
bool readJpegPixels(jpeg_decompress_struct& cinfo, JpegFailure& failure, ScanGuard& guard,
                    std::span<const uint8_t> bytes, const PictureLimits& limits, Image& image) {
  if (setjmp(failure.jump)) return false;
  jpeg_create_decompress(&cinfo);
  cinfo.progress = &guard.manager;
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
    std::snprintf(failure.message, sizeof failure.message, "JPEG without a picture");
    return false;
  }
  if (std::string refusal = pictureSizeRefusal(cinfo.image_width, cinfo.image_height, limits); !refusal.empty()) {
    std::snprintf(failure.message, sizeof failure.message, "%s", refusal.c_str());
    return false;
  }
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 4 || cinfo.output_width != cinfo.image_width ||
      cinfo.output_height != cinfo.image_height) {
    std::snprintf(failure.message, sizeof failure.message, "JPEG of an unexpected layout");
    return false;
  }
  image.width = static_cast<int>(cinfo.output_width);
  image.height = static_cast<int>(cinfo.output_height);
  image.rgba.resize(size_t{cinfo.output_width} * cinfo.output_height * 4);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = image.rgba.data() + size_t{cinfo.output_scanline} * cinfo.output_width * 4;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  return failure.warnings == 0;
}

}  // namespace

Result<Image> decodeJpeg(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  if (bytes.empty()) return Error{"no image data"};
  JpegFailure failure;
  jpeg_decompress_struct cinfo{};
  cinfo.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = onJpegError;
  failure.manager.emit_message = onJpegMessage;
  ScanGuard guard;
  guard.manager.progress_monitor = onJpegProgress;
  guard.maxScans = limits.maxJpegScans;
  Image image;
  const bool read = readJpegPixels(cinfo, failure, guard, bytes, limits, image);
  jpeg_destroy_decompress(&cinfo);
  if (read) return image;
  const std::string message = failure.message;
  if (message.rfind("image of ", 0) == 0) return Error{message};
  return Error{"cannot decode image: " + message};
}

}  // namespace nocturo
