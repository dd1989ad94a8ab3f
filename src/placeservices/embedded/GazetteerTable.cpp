#include "placeservices/embedded/GazetteerTable.hpp"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <unordered_map>
#include <vector>

#include "core/Files.hpp"

namespace nocturo {
namespace {

constexpr char kMagic[8] = {'N', 'O', 'C', 'G', 'A', 'Z', 'T', '\n'};
// Also the version of the match keys the table holds: a change of folding makes a new one.
constexpr uint32_t kVersion = 3;

struct Header {
  char magic[8];
  uint32_t version;
  uint32_t sectionCount;
  uint64_t sourceSize;
  int64_t sourceModifiedNs;
  uint64_t sourceTranslations;
};
struct Section {
  char tag[4];
  uint32_t zero;
  uint64_t offset;
  uint64_t size;
};
struct Text {
  uint32_t offset, length;
};
constexpr size_t kTexts = 9;
struct PlaceRecord {
  std::array<Text, kTexts> texts;
  double latitude, longitude;
  uint32_t population, geonameId;
};

std::array<const std::string*, kTexts> textsOf(const GazetteerPlace& p) {
  return {&p.name, &p.state, &p.country, &p.countryCode, &p.timeZone,
          &p.foldedName, &p.foldedState, &p.foldedCountry, &p.foldedCode};
}
std::array<std::string*, kTexts> textsOf(GazetteerPlace& p) {
  return {&p.name, &p.state, &p.country, &p.countryCode, &p.timeZone,
          &p.foldedName, &p.foldedState, &p.foldedCountry, &p.foldedCode};
}

template <typename T>
void append(std::string& out, const T* items, size_t count) {
  out.append(reinterpret_cast<const char*>(items), count * sizeof(T));
}

// The texts once each, and the places pointing into them.
void packPlaces(const Gazetteer& g, std::string& strings, std::vector<PlaceRecord>& records) {
  std::unordered_map<std::string, Text> seen;
  for (size_t i = 0; i < g.size(); ++i) {
    const GazetteerPlace& p = g[i];
    PlaceRecord r{};
    const auto texts = textsOf(p);
    for (size_t t = 0; t < kTexts; ++t) {
      auto [it, fresh] = seen.try_emplace(*texts[t], Text{static_cast<uint32_t>(strings.size()),
                                                          static_cast<uint32_t>(texts[t]->size())});
      if (fresh) strings += *texts[t];
      r.texts[t] = it->second;
    }
    r.latitude = p.latitude;
    r.longitude = p.longitude;
    r.population = p.population;
    r.geonameId = p.geonameId;
    records.push_back(r);
  }
}

// A section's items, or nothing when the section is absent or does not fit the file.
template <typename T>
bool sectionItems(std::string_view m, const Section* sections, uint32_t count, const char* tag, const T*& items,
                  size_t& n) {
  for (uint32_t i = 0; i < count; ++i) {
    const Section& s = sections[i];
    if (std::memcmp(s.tag, tag, 4) != 0) continue;
    if (s.offset > m.size() || s.size > m.size() - s.offset || s.size % sizeof(T) != 0 || s.offset % alignof(T) != 0)
      return false;
    items = reinterpret_cast<const T*>(m.data() + s.offset);
    n = s.size / sizeof(T);
    return true;
  }
  return false;
}

Result<std::vector<GazetteerPlace>> unpackPlaces(const PlaceRecord* records, size_t count, const char* strings,
                                                size_t stringBytes) {
  std::vector<GazetteerPlace> places(count);
  for (size_t i = 0; i < count; ++i) {
    const PlaceRecord& r = records[i];
    const auto texts = textsOf(places[i]);
    for (size_t t = 0; t < kTexts; ++t) {
      const Text& x = r.texts[t];
      if (x.offset > stringBytes || x.length > stringBytes - x.offset) return Error{"a text outside the table"};
      texts[t]->assign(strings + x.offset, x.length);
    }
    places[i].latitude = r.latitude;
    places[i].longitude = r.longitude;
    places[i].population = r.population;
    places[i].geonameId = r.geonameId;
  }
  return places;
}

}  // namespace

Result<bool> writeGazetteerTable(const Gazetteer& g, const GazetteerSource& source, const std::string& path) {
  std::string strings;
  std::vector<PlaceRecord> records;
  packPlaces(g, strings, records);
  while (strings.size() % 8) strings += '\0';  // the sections after it stay aligned
  const std::array<std::pair<const char*, size_t>, 6> parts = {{
      {"STRS", strings.size()},
      {"PLAC", records.size() * sizeof(PlaceRecord)},
      {"WORD", g.words().size() * sizeof(Gazetteer::Word)},
      {"BLAT", g.byLatitude().size() * sizeof(uint32_t)},
      {"ONAM", g.otherNames().size() * sizeof(Gazetteer::OtherName)},
      {"OTXT", g.otherTexts().size()},
  }};
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kVersion;
  header.sectionCount = parts.size();
  header.sourceSize = source.size;
  header.sourceModifiedNs = source.modifiedNs;
  header.sourceTranslations = source.translations;
  std::string out;
  append(out, &header, 1);
  uint64_t offset = sizeof(Header) + parts.size() * sizeof(Section);
  for (const auto& [tag, size] : parts) {
    Section s{};
    std::memcpy(s.tag, tag, 4);
    s.offset = offset;
    s.size = size;
    append(out, &s, 1);
    offset += (size + 7) / 8 * 8;
  }
  out += strings;
  auto pad = [&] { while (out.size() % 8) out += '\0'; };
  append(out, records.data(), records.size());
  pad();
  append(out, g.words().data(), g.words().size());
  pad();
  append(out, g.byLatitude().data(), g.byLatitude().size());
  pad();
  append(out, g.otherNames().data(), g.otherNames().size());
  pad();
  out += g.otherTexts();
  const std::string partial = path + ".part-" + std::to_string(::getpid());
  if (auto written = Files::writeText(partial, out); !written) return Error{written.error()};
  return Files::rename(partial, path);
}

Result<Gazetteer::Parts> parseGazetteerTable(std::string_view m, const GazetteerSource* source) {
  // The sections are read in place, which their items' alignment needs of the bytes too.
  if (reinterpret_cast<uintptr_t>(m.data()) % alignof(uint64_t) != 0) {
    std::vector<uint64_t> aligned((m.size() + 7) / 8);
    std::memcpy(aligned.data(), m.data(), m.size());
    return parseGazetteerTable(std::string_view(reinterpret_cast<const char*>(aligned.data()), m.size()), source);
  }
  if (m.size() < sizeof(Header)) return Error{"not a gazetteer table"};
  Header h;
  std::memcpy(&h, m.data(), sizeof h);
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kVersion) return Error{"not a gazetteer table"};
  if (source && (h.sourceSize != source->size || h.sourceModifiedNs != source->modifiedNs ||
                 h.sourceTranslations != source->translations))
    return Error{"the table is stale"};
  if (h.sectionCount > (m.size() - sizeof(Header)) / sizeof(Section)) return Error{"the table is cut short"};
  const auto* sections = reinterpret_cast<const Section*>(m.data() + sizeof(Header));
  const char* strings = nullptr;
  const PlaceRecord* records = nullptr;
  const Gazetteer::Word* words = nullptr;
  const uint32_t* byLatitude = nullptr;
  const Gazetteer::OtherName* others = nullptr;
  const char* otherTexts = nullptr;
  size_t stringBytes = 0, placeCount = 0, wordCount = 0, latitudeCount = 0, otherCount = 0, otherBytes = 0;
  if (!sectionItems(m, sections, h.sectionCount, "STRS", strings, stringBytes) ||
      !sectionItems(m, sections, h.sectionCount, "PLAC", records, placeCount) ||
      !sectionItems(m, sections, h.sectionCount, "WORD", words, wordCount) ||
      !sectionItems(m, sections, h.sectionCount, "BLAT", byLatitude, latitudeCount) || latitudeCount != placeCount ||
      !sectionItems(m, sections, h.sectionCount, "ONAM", others, otherCount) ||
      !sectionItems(m, sections, h.sectionCount, "OTXT", otherTexts, otherBytes))
    return Error{"the table is cut short"};
  auto places = unpackPlaces(records, placeCount, strings, stringBytes);
  if (!places) return Error{places.error()};
  Gazetteer::Parts parts;
  parts.places = std::move(*places);
  parts.words.assign(words, words + wordCount);
  parts.byLatitude.assign(byLatitude, byLatitude + latitudeCount);
  parts.otherNames.assign(others, others + otherCount);
  parts.otherTexts.assign(otherTexts, otherBytes);
  auto inside = [&](uint32_t offset, uint32_t length) { return offset <= otherBytes && length <= otherBytes - offset; };
  for (const Gazetteer::OtherName& o : parts.otherNames)
    if (o.place >= placeCount || !inside(o.textOffset, o.textLength) || !inside(o.keyOffset, o.keyLength))
      return Error{"a name outside the table"};
  for (const Gazetteer::Word& w : parts.words) {
    if (w.name >= placeCount + otherCount) return Error{"a word outside the table"};
    const size_t keyLength =
        w.name < placeCount ? parts.places[w.name].foldedName.size() : parts.otherNames[w.name - placeCount].keyLength;
    if (w.start > keyLength) return Error{"a word outside the table"};
  }
  for (uint32_t i : parts.byLatitude)
    if (i >= placeCount) return Error{"a place outside the table"};
  return parts;
}

Result<Gazetteer::Parts> readShippedGazetteerTable(const std::string& path) {
  auto bytes = Files::readText(path);
  if (!bytes) return Error{"no table at " + path + ": " + bytes.error()};
  return parseGazetteerTable(*bytes, nullptr);
}

}  // namespace nocturo
