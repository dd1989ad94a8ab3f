#include "placeservices/embedded/Gazetteer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "placeservices/embedded/NameFolding.hpp"

namespace nocturo {
namespace {

constexpr double kEarthRadiusKm = 6371.0088;  // IUGG mean radius
constexpr double kRadians = std::numbers::pi / 180.0;

// 0: the name is the text; 1: it begins with it; 2: its words begin with the text's words, in
// order; -1: no match.
int nameMatch(const std::string& name, const std::string& text) {
  if (name == text) return 0;
  if (name.starts_with(text)) return 1;
  // Moves past each matched word, so the words must come in order: "san cruz" matches "santa cruz"
  // (hits at 0 and 6), while "cruz san" finds no "san" after "cruz" and fails.
  size_t from = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view word(text.data() + start, end - start);
    bool found = false;
    for (size_t at = name.find(word, from); at != std::string::npos; at = name.find(word, at + 1)) {
      // A hit inside a word does not count; the search resumes one byte later.
      if (at == 0 || name[at - 1] == ' ') {
        from = at + word.size();
        found = true;
        break;
      }
    }
    if (!found) return -1;
    start = end + 1;
  }
  return 2;
}

// An empty q would match every place, since every string starts with it; search() skips empty
// qualifiers before calling this.
bool qualifierMatches(const GazetteerPlace& p, const std::string& q) {
  return p.foldedState.starts_with(q) || p.foldedCountry.starts_with(q) || p.foldedCode == q;
}

std::vector<std::string> splitQualified(std::string_view typed) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = typed.find_first_of(",/", start);
    // Splitting comes before folding, because foldName turns "," and "/" into spaces. "Paris,
    // Texas" gives "paris" and "texas"; an empty text still gives one empty part, so parts.front()
    // exists.
    parts.push_back(foldName(typed.substr(start, end == std::string_view::npos ? typed.npos : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

double greatCircleKilometres(double lat1, double lon1, double lat2, double lon2) {
  const double dLat = (lat2 - lat1) * kRadians, dLon = (lon2 - lon1) * kRadians;
  const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * std::sin(dLon / 2) * std::sin(dLon / 2);
  // Rounding can lift the root just above 1 for opposite points of the globe, where asin would
  // give NaN.
  return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

Gazetteer::Gazetteer(std::vector<GazetteerPlace> places) : places_(std::move(places)) {
  for (GazetteerPlace& p : places_) {
    p.foldedName = foldName(p.name);
    p.foldedState = foldName(p.state);
    p.foldedCountry = foldName(p.country);
    p.foldedCode = foldName(p.countryCode);
  }
  for (uint32_t i = 0; i < places_.size(); ++i) {
    const std::string& name = places_[i].foldedName;
    for (size_t at = 0; at < name.size();) {
      // "santa cruz" gets two entries, with starts 0 and 6, so it can be found by either word.
      words_.push_back({i, static_cast<uint32_t>(at)});
      const size_t space = name.find(' ', at);
      at = space == std::string::npos ? name.size() : space + 1;
    }
  }
  // placesWithWordStarting searches by this same text order; the two comparisons must stay alike.
  std::sort(words_.begin(), words_.end(), [&](const Word& a, const Word& b) { return wordText(a) < wordText(b); });
  byLatitude_.resize(places_.size());
  for (uint32_t i = 0; i < byLatitude_.size(); ++i) byLatitude_[i] = i;
  std::sort(byLatitude_.begin(), byLatitude_.end(),
            [&](uint32_t a, uint32_t b) { return places_[a].latitude < places_[b].latitude; });
}

Gazetteer::Gazetteer(Prebuilt, Parts parts)
    : places_(std::move(parts.places)), words_(std::move(parts.words)), byLatitude_(std::move(parts.byLatitude)) {}

std::string_view Gazetteer::wordText(const Word& w) const {
  const std::string& name = places_[w.place].foldedName;
  const size_t end = name.find(' ', w.start);
  // The view points into the stored folded name, so comparing words copies nothing.
  return std::string_view(name).substr(w.start, end == std::string::npos ? std::string::npos : end - w.start);
}

// Every place that can match a text has a word beginning with the text's first word.
std::vector<uint32_t> Gazetteer::placesWithWordStarting(std::string_view prefix) const {
  // Words sharing a prefix stand together in the sorted index, so the run starts at the first word
  // not less than the prefix and ends at the first that does not begin with it.
  auto it = std::lower_bound(words_.begin(), words_.end(), prefix,
                             [&](const Word& w, std::string_view p) { return wordText(w) < p; });
  std::vector<uint32_t> out;
  for (; it != words_.end() && wordText(*it).starts_with(prefix); ++it) out.push_back(it->place);
  // A name such as "baden baden" is hit once per word. Sorting brings equal numbers together for
  // unique and puts the candidates back in gazetteer order.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<const GazetteerPlace*> Gazetteer::search(std::string_view typed, size_t limit) const {
  const std::vector<std::string> parts = splitQualified(typed);
  const std::string& text = parts.front();
  std::vector<std::pair<int, const GazetteerPlace*>> found;
  if (text.empty() || limit == 0) return {};
  for (uint32_t index : placesWithWordStarting(std::string_view(text).substr(0, text.find(' ')))) {
    const GazetteerPlace& p = places_[index];
    const int rank = nameMatch(p.foldedName, text);
    if (rank < 0) continue;
    bool qualified = true;
    // An empty qualifier, as after the comma in "Paris,", sets no condition.
    for (size_t i = 1; i < parts.size() && qualified; ++i)
      qualified = parts[i].empty() || qualifierMatches(p, parts[i]);
    if (qualified) found.emplace_back(rank, &p);
  }
  // Being stable, the sort leaves places of equal rank and population in gazetteer order, so
  // results are repeatable.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->population > b.second->population;
  });
  std::vector<const GazetteerPlace*> best;
  for (const auto& entry : found) {
    const GazetteerPlace* place = entry.second;
    // The list is already sorted, so of several entries with the same name, state and country the
    // best ranked and largest stays. Repeats do not count towards the limit.
    const bool repeat = std::any_of(best.begin(), best.end(), [&](const GazetteerPlace* b) {
      return b->name == place->name && b->state == place->state && b->country == place->country;
    });
    if (repeat) continue;
    best.push_back(place);
    if (best.size() == limit) break;
  }
  return best;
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
    // One degree of latitude is about 111.2 km, so with a best of 50 km a direction ends once the
    // latitudes differ by more than about 0.45 degrees. The infinite starting distance lets the
    // first place through.
    if (std::fabs(p.latitude - latitude) * kRadians * kEarthRadiusKm > best.kilometres) return false;
    const double km = greatCircleKilometres(latitude, longitude, p.latitude, p.longitude);
    if (km < best.kilometres) best = {&p, km};
    return true;
  };
  auto up = start;
  auto down = start;
  bool goUp = true, goDown = true;
  while (goUp || goDown) {
    // Up reads and then steps, down steps and then reads, so the place at start is visited once.
    // Each direction stops for good at its end of the index or when visit returns false.
    if (goUp) goUp = up != byLatitude_.end() && visit(*up++);
    if (goDown) goDown = down != byLatitude_.begin() && visit(*--down);
  }
  return best;
}

}  // namespace nocturo
