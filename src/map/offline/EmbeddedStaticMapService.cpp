#include "map/offline/EmbeddedStaticMapService.hpp"

#include <fstream>
#include <iterator>

#include "map/offline/StaticMapDrawing.hpp"
#include "map/offline/StaticMapRequest.hpp"
#include "core/Log.hpp"

namespace nocturo {
namespace {

EmbeddedAnswer refusal(const std::string& reason) {
  EmbeddedAnswer a;
  a.status = 400;
  a.contentType = "text/plain";
  a.body.assign(reason.begin(), reason.end());
  return a;
}

}  // namespace

EmbeddedStaticMapService::EmbeddedStaticMapService(TownSource towns, std::string earthPicturePath)
    : towns_(std::move(towns)), earthPicturePath_(std::move(earthPicturePath)) {}

const Image* EmbeddedStaticMapService::earthPicture() {
  if (pictureTried_) return picture_.get();
  pictureTried_ = true;
  std::ifstream in(earthPicturePath_, std::ios::binary);
  if (!in) return nullptr;
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A world picture larger than 8k × 4k is not needed for a map, and not worth its memory.
  Result<Image> image = decodeImage(bytes, 8192, 4096);
  if (!image) {
    Log::line("Earth picture " + earthPicturePath_ + ": " + image.error());
    return nullptr;
  }
  picture_ = std::make_unique<Image>(std::move(*image));
  return picture_.get();
}

EmbeddedAnswer EmbeddedStaticMapService::answer(const std::string& url) {
  Result<std::shared_ptr<const Image>> drawn = picture(url);
  if (!drawn) return refusal(drawn.error());
  Result<std::vector<uint8_t>> png = encodePng(**drawn);
  if (!png) return refusal(png.error());
  EmbeddedAnswer a;
  a.body = std::move(*png);
  return a;
}

Result<std::shared_ptr<const Image>> EmbeddedStaticMapService::picture(const std::string& url) {
  Result<StaticMapRequest> request = parseStaticMapRequest(url);
  if (!request) return Error{request.error()};
  const Key key{request->lat, request->lon, request->zoom, request->size, request->scale, request->mapType};
  for (auto it = kept_.begin(); it != kept_.end(); ++it)
    if (it->key == key) {
      Kept hit = *it;
      kept_.erase(it);
      kept_.push_front(hit);
      return hit.picture;
    }
  std::shared_ptr<const Image> drawn = draw(*request);
  kept_.push_front({key, drawn});
  if (kept_.size() > kKeptPictures) kept_.pop_back();
  return drawn;
}

std::shared_ptr<const Image> EmbeddedStaticMapService::draw(const StaticMapRequest& request) {
  std::vector<Town> towns;
  if (towns_) {
    const GeoBox box = frameBox(request);
    for (Town& t : towns_(box))
      if (box.contains(t.lat, t.lon)) towns.push_back(std::move(t));
  }
  return std::make_shared<const Image>(drawStaticMap(request, towns, earthPicture()));
}


}  // namespace nocturo
