// Finding places by a typed name: exact names, names that begin with the text, names whose
// words begin with its words, and, when none is the text or begins with it, names a few edits
// away from it.
#include <algorithm>
#include <array>

#include "placeservices/embedded/EditDistance.hpp"
#include "placeservices/embedded/Gazetteer.hpp"
#include "placeservices/embedded/NameFolding.hpp"

namespace nocturo {
namespace {

using Kind = Gazetteer::MatchKind;

// Exact, Prefix or Words, or nothing.
std::optional<Kind> nameMatch(std::string_view name, std::string_view text) {
  if (name == text) return Kind::Exact;
  if (name.starts_with(text)) return Kind::Prefix;
  size_t from = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    bool found = false;
    for (size_t at = name.find(word, from); at != std::string_view::npos; at = name.find(word, at + 1)) {
      if (at == 0 || name[at - 1] == ' ') {
        from = at + word.size();
        found = true;
        break;
      }
    }
    if (!found) return std::nullopt;
    start = end + 1;
  }
  return Kind::Words;
}

bool qualifierMatches(const GazetteerPlace& p, const std::string& q) {
  return p.foldedState.starts_with(q) || p.foldedCountry.starts_with(q) || p.foldedCode == q;
}

std::vector<std::string> splitQualified(std::string_view typed) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = typed.find_first_of(",/", start);
    parts.push_back(matchKey(typed.substr(start, end == std::string_view::npos ? typed.npos : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

bool better(const Gazetteer::Match& a, const Gazetteer::Match& b) {
  if (a.kind != b.kind) return a.kind < b.kind;
  return a.edits < b.edits;
}

// The best match of each place, kept as names are seen (an earlier name wins a tie, so the
// English name before the others).
class BestPerPlace {
 public:
  explicit BestPerPlace(size_t places) : slot_(places, -1) {}
  void offer(uint32_t place, const Gazetteer::Match& m) {
    int& s = slot_[place];
    if (s < 0) {
      s = static_cast<int>(matches_.size());
      matches_.push_back(m);
    } else if (better(m, matches_[static_cast<size_t>(s)])) {
      matches_[static_cast<size_t>(s)] = m;
    }
  }
  bool any(Kind atMost) const {
    return std::any_of(matches_.begin(), matches_.end(), [&](const auto& m) { return m.kind <= atMost; });
  }
  std::vector<Gazetteer::Match>& matches() { return matches_; }

 private:
  std::vector<int> slot_;
  std::vector<Gazetteer::Match> matches_;
};

// How often each character occurs, in 32 bins. An edit changes two bins by one each at most (a
// swap none), so half the bins' difference is never more than the edits: a bound that turns
// most names away before their table is filled.
class CharacterBag {
 public:
  explicit CharacterBag(std::u32string_view text) {
    for (const char32_t c : text) ++bins_[c % 32];
  }
  int fewestEdits(const CharacterBag& other) const {
    int difference = 0;
    for (size_t i = 0; i < bins_.size(); ++i) difference += std::abs(bins_[i] - other.bins_[i]);
    return (difference + 1) / 2;
  }

 private:
  std::array<int, 32> bins_{};
};

}  // namespace

int Gazetteer::editLimit(size_t characters) { return characters < 3 ? 0 : characters <= 5 ? 1 : 2; }

// Every name that can match a text has a word beginning with the text's first word.
std::vector<uint32_t> Gazetteer::namesWithWordStarting(std::string_view prefix) const {
  auto it = std::lower_bound(words_.begin(), words_.end(), prefix,
                             [&](const Word& w, std::string_view p) { return wordText(w) < p; });
  std::vector<uint32_t> out;
  for (; it != words_.end() && wordText(*it).starts_with(prefix); ++it) out.push_back(it->name);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<Gazetteer::Match> Gazetteer::find(std::string_view typed, size_t limit) const {
  const std::vector<std::string> parts = splitQualified(typed);
  const std::string& text = parts.front();
  if (text.empty() || limit == 0) return {};
  auto qualified = [&](const GazetteerPlace& p) {
    for (size_t i = 1; i < parts.size(); ++i)
      if (!parts[i].empty() && !qualifierMatches(p, parts[i])) return false;
    return true;
  };
  BestPerPlace best(places_.size());
  const std::vector<uint32_t> candidates = namesWithWordStarting(std::string_view(text).substr(0, text.find(' ')));
  // A name in another language counts when it is the text; only when no name is, also when it
  // begins with it ("東京" for "東京都"): "Osaka" does not offer the Lithuanian "Ošakatis".
  auto match = [&](bool others) {
    for (uint32_t name : candidates) {
      const bool other = name >= places_.size();
      const auto kind = nameMatch(nameKey(name), text);
      if (!kind) continue;
      const bool now = other ? (*kind == Kind::Exact) != others : !others;
      if (!now) continue;
      const GazetteerPlace& p = places_[namePlace(name)];
      if (qualified(p)) best.offer(namePlace(name), {&p, otherText(name), *kind, 0});
    }
  };
  match(false);
  if (!best.any(Kind::Exact)) match(true);
  if (!best.any(Kind::Prefix)) {
    const std::u32string wanted = codePoints(text);
    const int limitEdits = editLimit(wanted.size());
    const CharacterBag wantedBag(wanted);
    std::u32string candidate;
    for (uint32_t name = 0; limitEdits > 0 && name < nameCount(); ++name) {
      const std::string_view key = nameKey(name);
      const auto characters = static_cast<ptrdiff_t>(characterCount(key));
      if (std::abs(characters - static_cast<ptrdiff_t>(wanted.size())) > limitEdits) continue;
      codePoints(key, candidate);
      if (wantedBag.fewestEdits(CharacterBag(candidate)) > limitEdits) continue;
      const int edits = editsWithin(wanted, candidate, limitEdits);
      const GazetteerPlace& p = places_[namePlace(name)];
      if (edits <= limitEdits && qualified(p)) best.offer(namePlace(name), {&p, otherText(name), Kind::Near, edits});
    }
  }
  std::vector<Match>& found = best.matches();
  std::stable_sort(found.begin(), found.end(), [](const Match& a, const Match& b) {
    if (a.kind != b.kind || a.edits != b.edits) return better(a, b);
    return a.place->population > b.place->population;
  });
  std::vector<Match> out;
  for (const Match& m : found) {
    const bool repeat = std::any_of(out.begin(), out.end(), [&](const Match& b) {
      return b.place->name == m.place->name && b.place->state == m.place->state && b.place->country == m.place->country;
    });
    if (repeat) continue;
    out.push_back(m);
    if (out.size() == limit) break;
  }
  return out;
}

std::vector<const GazetteerPlace*> Gazetteer::search(std::string_view typed, size_t limit) const {
  std::vector<const GazetteerPlace*> places;
  for (const Match& m : find(typed, limit)) places.push_back(m.place);
  return places;
}

}  // namespace nocturo
