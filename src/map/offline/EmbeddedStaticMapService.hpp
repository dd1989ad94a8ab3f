#pragma once
#include <memory>
#include <string>
#include <vector>

#include "map/offline/Towns.hpp"
#include "platform/Image.hpp"

namespace nocturo {

// An HTTP-like answer made in process.
struct EmbeddedAnswer {
  int status = 200;
  std::string contentType = "image/png";
  std::vector<uint8_t> body;
};

// The offline static map: answers a Static Maps request URL with a PNG it draws itself, or
// with status 400 and the reason as text for a request it cannot draw.
class EmbeddedStaticMapService {
 public:
  // earthPicturePath: an equirectangular Earth picture (JPEG or PNG); missing or unreadable
  // gives the plain land tint.
  EmbeddedStaticMapService(TownSource towns, std::string earthPicturePath);
  EmbeddedAnswer answer(const std::string& url);

  static constexpr const char* kDefaultEarthPicture = "/usr/share/xplanet/images/earth.jpg";

 private:
  const Image* earthPicture();

  TownSource towns_;
  std::string earthPicturePath_;
  bool pictureTried_ = false;
  std::unique_ptr<Image> picture_;
};

// "https://" + maps host + "/maps/api/staticmap". Without a key the installation's maps host is
// the reserved one that serveEmbeddedMaps answers in process.
std::string staticMapsEndpoint(const std::string& mapsHost);

}  // namespace nocturo
