#include "placeservices/embedded/Gazetteer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "placeservices/embedded/NameFolding.hpp"

namespace nocturo {
namespace {

constexpr double kEarthRadiusKm = 6371.0088;  // IUGG mean radius
constexpr double kRadians = std::numbers::pi / 180.0;

}  // namespace

double greatCircleKilometres(double lat1, double lon1, double lat2, double lon2) {
  const double dLat = (lat2 - lat1) * kRadians, dLon = (lon2 - lon1) * kRadians;
  const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * std::sin(dLon / 2) * std::sin(dLon / 2);
  return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

Gazetteer::Gazetteer(std::vector<GazetteerPlace> places, std::vector<TranslatedName> translated)
    : places_(std::move(places)) {
  for (GazetteerPlace& p : places_) {
    p.foldedName = matchKey(p.name);
    p.foldedState = matchKey(p.state);
    p.foldedCountry = matchKey(p.country);
    p.foldedCode = matchKey(p.countryCode);
  }
  addOtherNames(std::move(translated));
  indexWords();
  byLatitude_.resize(places_.size());
  for (uint32_t i = 0; i < byLatitude_.size(); ++i) byLatitude_[i] = i;
  std::sort(byLatitude_.begin(), byLatitude_.end(),
            [&](uint32_t a, uint32_t b) { return places_[a].latitude < places_[b].latitude; });
}

Gazetteer::Gazetteer(Prebuilt, Parts parts)
    : places_(std::move(parts.places)),
      words_(std::move(parts.words)),
      byLatitude_(std::move(parts.byLatitude)),
      otherNames_(std::move(parts.otherNames)),
      otherTexts_(std::move(parts.otherTexts)) {}

// Many languages spell a town as English does, or as another language does: each key is kept
// once per place, in the order the translations come (the first language's spelling shown).
void Gazetteer::addOtherNames(std::vector<TranslatedName> translated) {
  std::stable_sort(translated.begin(), translated.end(),
                   [](const TranslatedName& a, const TranslatedName& b) { return a.place < b.place; });
  std::unordered_set<std::string> seen;
  uint32_t place = UINT32_MAX;
  for (const TranslatedName& t : translated) {
    if (t.place >= places_.size()) continue;
    if (t.place != place) seen.clear(), place = t.place;
    std::string key = matchKey(t.name);
    if (key.empty() || key == places_[place].foldedName || !seen.insert(key).second) continue;
    auto at = [&](const std::string& text) {
      const auto offset = static_cast<uint32_t>(otherTexts_.size());
      otherTexts_ += text;
      return offset;
    };
    const uint32_t textOffset = at(t.name), keyOffset = at(key);
    otherNames_.push_back({place, textOffset, static_cast<uint32_t>(t.name.size()), keyOffset,
                           static_cast<uint32_t>(key.size())});
  }
}

void Gazetteer::indexWords() {
  for (uint32_t i = 0; i < nameCount(); ++i) {
    const std::string_view key = nameKey(i);
    for (size_t at = 0; at < key.size();) {
      words_.push_back({i, static_cast<uint32_t>(at)});
      const size_t space = key.find(' ', at);
      at = space == std::string::npos ? key.size() : space + 1;
    }
  }
  std::sort(words_.begin(), words_.end(), [&](const Word& a, const Word& b) { return wordText(a) < wordText(b); });
}

std::string_view Gazetteer::nameKey(uint32_t name) const {
  if (name < places_.size()) return places_[name].foldedName;
  const OtherName& o = otherNames_[name - places_.size()];
  return std::string_view(otherTexts_).substr(o.keyOffset, o.keyLength);
}

uint32_t Gazetteer::namePlace(uint32_t name) const {
  return name < places_.size() ? name : otherNames_[name - places_.size()].place;
}

std::string_view Gazetteer::otherText(uint32_t name) const {
  if (name < places_.size()) return {};
  const OtherName& o = otherNames_[name - places_.size()];
  return std::string_view(otherTexts_).substr(o.textOffset, o.textLength);
}

std::string_view Gazetteer::wordText(const Word& w) const {
  const std::string_view key = nameKey(w.name);
  const size_t end = key.find(' ', w.start);
  return key.substr(w.start, end == std::string_view::npos ? std::string_view::npos : end - w.start);
}

std::optional<Gazetteer::Nearest> Gazetteer::nearest(double latitude, double longitude) const {
  if (places_.empty()) return std::nullopt;
  // Walk outward from the latitude in both directions; a place whose latitude alone is farther
  // than the best distance so far, and every place beyond it, cannot be nearer.
  const auto start = std::lower_bound(byLatitude_.begin(), byLatitude_.end(), latitude,
                                      [&](uint32_t i, double lat) { return places_[i].latitude < lat; });
  Nearest best{nullptr, INFINITY};
  auto visit = [&](uint32_t i) {
    const GazetteerPlace& p = places_[i];
    if (std::fabs(p.latitude - latitude) * kRadians * kEarthRadiusKm > best.kilometres) return false;
    const double km = greatCircleKilometres(latitude, longitude, p.latitude, p.longitude);
    if (km < best.kilometres) best = {&p, km};
    return true;
  };
  auto up = start;
  auto down = start;
  bool goUp = true, goDown = true;
  while (goUp || goDown) {
    if (goUp) goUp = up != byLatitude_.end() && visit(*up++);
    if (goDown) goDown = down != byLatitude_.begin() && visit(*--down);
  }
  return best;
}

}  // namespace nocturo
