#pragma once
#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "map/offline/StaticMapRequest.hpp"
#include "map/offline/Towns.hpp"
#include "platform/Image.hpp"
#include "core/Result.hpp"

namespace nocturo {

// An HTTP-like answer made in process.
struct EmbeddedAnswer {
  int status = 200;
  std::string contentType = "image/png";
  std::vector<uint8_t> body;
};

// The offline static map: answers a Static Maps request URL with a PNG it draws itself, or
// with status 400 and the reason as text for a request it cannot draw. Pictures are kept per
// centre, zoom, size, scale and type, so asking again for a map already drawn costs nothing.
// One thread at a time: the app's in-process host uses it from its worker thread only.
class EmbeddedStaticMapService {
 public:
  // earthPicturePath: an equirectangular Earth picture (JPEG or PNG); missing or unreadable
  // gives the plain land tint.
  EmbeddedStaticMapService(TownSource towns, std::string earthPicturePath);
  EmbeddedAnswer answer(const std::string& url);
  // The picture itself, for a caller in the same process; the reason when it cannot be drawn.
  Result<std::shared_ptr<const Image>> picture(const std::string& url);

  // Enough for the places of a session and both map sizes; a 1024² picture is 4 MiB.
  static constexpr size_t kKeptPictures = 8;

  static constexpr const char* kDefaultEarthPicture = "/usr/share/xplanet/images/earth.jpg";

 private:
  const Image* earthPicture();

  using Key = std::tuple<float, float, int, int, int, std::string>;  // lat, lon, zoom, size, scale, type
  struct Kept {
    Key key;
    std::shared_ptr<const Image> picture;
  };
  std::shared_ptr<const Image> draw(const StaticMapRequest& request);

  TownSource towns_;
  std::string earthPicturePath_;
  std::deque<Kept> kept_;  // most recently asked first
  bool pictureTried_ = false;
  std::unique_ptr<Image> picture_;
};


}  // namespace nocturo
