#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nocturo {

struct GazetteerPlace {
  std::string name, state, country, countryCode, timeZone;  // timeZone: IANA name
  double latitude = 0, longitude = 0;                        // degrees
  uint32_t population = 0;
  // Folded forms (NameFolding) for matching.
  std::string foldedName, foldedState, foldedCountry, foldedCode;
};

// The towns of libgeonames (Debian's gazetteer: towns of some 15,000 people and more, with
// state, country, position and zone), searched by typed name and by nearness.
class Gazetteer {
 public:
  struct Word {
    uint32_t place;
    uint32_t start;  // byte offset of the word in the place's folded name
  };
  // Everything a gazetteer holds, folded and sorted already: what a prebuilt table stores.
  struct Parts {
    std::vector<GazetteerPlace> places;
    std::vector<Word> words;           // every word of every folded name, sorted by its text
    std::vector<uint32_t> byLatitude;  // indices sorted by latitude, for the nearness search
  };

  // The libgeonames data, read once on first use and shared (it never changes): from the
  // prebuilt table in the cache directory when it was made from the same library, else from
  // the library itself, writing the table for the next run.
  static const Gazetteer& shared();
  // Folds the names and sorts the indexes.
  explicit Gazetteer(std::vector<GazetteerPlace> places);
  // Takes them as they are (a table checked when it was read).
  struct Prebuilt {};
  Gazetteer(Prebuilt, Parts parts);
  Gazetteer(const Gazetteer&) = delete;
  Gazetteer& operator=(const Gazetteer&) = delete;

  size_t size() const { return places_.size(); }
  const GazetteerPlace& operator[](size_t i) const { return places_[i]; }

  // Up to `limit` places for a typed text, best first. The text is a name, optionally followed
  // by qualifiers after "," or "/" that must each begin the state's or the country's name or
  // equal the country code ("Paris, Texas", "Springfield /Illinois", "York, GB"). Exact names
  // come before names that begin with the text, which come before names whose words begin
  // with its words; within each, the larger town first. Matching ignores case and accents.
  std::vector<const GazetteerPlace*> search(std::string_view typed, size_t limit) const;

  struct Nearest {
    const GazetteerPlace* place;
    double kilometres;
  };
  // The nearest place on the sphere; nothing only when the gazetteer is empty.
  std::optional<Nearest> nearest(double latitude, double longitude) const;

  const std::vector<Word>& words() const { return words_; }
  const std::vector<uint32_t>& byLatitude() const { return byLatitude_; }

 private:
  std::string_view wordText(const Word& w) const;
  std::vector<uint32_t> placesWithWordStarting(std::string_view prefix) const;

  std::vector<GazetteerPlace> places_;
  std::vector<Word> words_;
  std::vector<uint32_t> byLatitude_;
};

// The great-circle distance in kilometres on a sphere of the Earth's mean radius.
double greatCircleKilometres(double lat1, double lon1, double lat2, double lon2);

}  // namespace nocturo
