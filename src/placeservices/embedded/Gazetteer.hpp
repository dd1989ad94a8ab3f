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
  uint32_t geonameId = 0;  // the GeoNames number, by which translations name the place
  // Match keys (NameFolding) for matching.
  std::string foldedName, foldedState, foldedCountry, foldedCode;
};

// The towns of libgeonames (Debian's gazetteer: towns of some 15,000 people and more, with
// state, country, position and zone), searched by typed name and by nearness.
class Gazetteer {
 public:
  // A name of a place in another language, as the translations give it.
  struct TranslatedName {
    uint32_t place;
    std::string name;
  };
  // A place's other name as held: its text and its match key in otherTexts.
  struct OtherName {
    uint32_t place;
    uint32_t textOffset, textLength, keyOffset, keyLength;
  };
  // Names are numbered: place i's English name is name i, other name j is name size() + j.
  struct Word {
    uint32_t name;
    uint32_t start;  // byte offset of the word in the name's match key
  };
  // Everything a gazetteer holds, folded and sorted already: what a prebuilt table stores.
  struct Parts {
    std::vector<GazetteerPlace> places;
    std::vector<Word> words;           // every word of every folded name, sorted by its text
    std::vector<uint32_t> byLatitude;  // indices sorted by latitude, for the nearness search
    std::vector<OtherName> otherNames;  // by place, each key once per place and unlike its English one
    std::string otherTexts;
  };
  // How a name matched a typed text, best first.
  enum class MatchKind { Exact, Prefix, Words, Near };
  struct Match {
    const GazetteerPlace* place;
    std::string_view otherName;  // the other-language name that matched; empty for the English one
    MatchKind kind;
    int edits;  // for Near: the edit distance; else 0
  };

  // The build's gazetteer, read once on first use and shared (it never changes). On the
  // desktop (system/) the libgeonames data: from the prebuilt table in the cache directory when
  // it was made from the same library, else from the library itself, writing the table for the
  // next run. In the browser (web/) the table shipped with the app.
  static const Gazetteer& shared();
  // Folds the names and sorts the indexes.
  explicit Gazetteer(std::vector<GazetteerPlace> places, std::vector<TranslatedName> translated = {});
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
  // with its words; within each, the larger town first. Matching ignores case and accents and
  // takes the names in other languages as well as the English ones. When no name is the text or
  // begins with it, names within a few edits of it follow (Near), fewest edits first.
  std::vector<const GazetteerPlace*> search(std::string_view typed, size_t limit) const;
  std::vector<Match> find(std::string_view typed, size_t limit) const;
  // Edits a text of this many characters may be away from a name and still be near it: one for
  // short texts, two for long ones, none below three characters (every short name is near).
  static int editLimit(size_t characters);

  struct Nearest {
    const GazetteerPlace* place;
    double kilometres;
  };
  // The nearest place on the sphere; nothing only when the gazetteer is empty.
  std::optional<Nearest> nearest(double latitude, double longitude) const;

  const std::vector<Word>& words() const { return words_; }
  const std::vector<uint32_t>& byLatitude() const { return byLatitude_; }
  const std::vector<OtherName>& otherNames() const { return otherNames_; }
  const std::string& otherTexts() const { return otherTexts_; }
  size_t nameCount() const { return places_.size() + otherNames_.size(); }

 private:
  std::string_view nameKey(uint32_t name) const;
  uint32_t namePlace(uint32_t name) const;
  std::string_view otherText(uint32_t name) const;
  std::string_view wordText(const Word& w) const;
  std::vector<uint32_t> namesWithWordStarting(std::string_view prefix) const;
  void addOtherNames(std::vector<TranslatedName> translated);
  void indexWords();

  std::vector<GazetteerPlace> places_;
  std::vector<Word> words_;
  std::vector<uint32_t> byLatitude_;
  std::vector<OtherName> otherNames_;
  std::string otherTexts_;
};

// The great-circle distance in kilometres on a sphere of the Earth's mean radius.
double greatCircleKilometres(double lat1, double lon1, double lat2, double lon2);

}  // namespace nocturo
