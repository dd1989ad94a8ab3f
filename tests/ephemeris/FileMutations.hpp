#pragma once
// Coefficient files changed the way a damaged download, a bad cache or another producer
// would change them, built from a shipped file's text.
#include <string>
#include <vector>

#include "ephemeris/FileCheck.hpp"
#include "core/Files.hpp"

namespace nocturo::testing {

inline std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

inline std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
    cells.push_back(line.substr(start, comma - start));
  cells.push_back(line.substr(start));
  return cells;
}

inline std::string joinCells(const std::vector<std::string>& cells) {
  std::string out;
  for (size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + cells[i];
  return out;
}

// The file as another producer would write it: the same content without the check line.
inline std::string withoutCheckLine(const std::string& text) {
  std::vector<std::string> kept;
  for (const std::string& l : splitLines(text))
    if (!looksLikeCheckLine(l)) kept.push_back(l);
  return joinLines(kept);
}

// Applies edit to every line whose first cell is kind (all lines when kind is empty).
template <typename Edit>
std::string editLines(const std::string& text, const std::string& kind, Edit edit) {
  std::vector<std::string> out;
  for (const std::string& l : splitLines(text)) {
    std::vector<std::string> cells = cellsOf(l);
    if (kind.empty() || cells[0] == kind) edit(cells);
    out.push_back(joinCells(cells));
  }
  return joinLines(out);
}

// A file as made before the files reached back before 1 January: the lead interval [-2, 1]
// taken out of both bodies.
inline std::string withoutLeadInterval(const std::string& text) {
  std::string t = withoutCheckLine(text);
  for (const char* kind : {"A_sun", "B_sun", "A_moon", "B_moon"})
    t = editLines(t, kind, [](std::vector<std::string>& c) {
      c[1] = std::to_string(std::stoi(c[1]) - 1);
      c.erase(c.begin() + 2);
    });
  for (const char* kind : {"sun", "moon"})
    t = editLines(t, kind, [](std::vector<std::string>& c) { c.erase(c.begin() + 2, c.begin() + 5); });
  return t;
}

// The first line of a kind written twice.
inline std::string withFirstLineTwice(const std::string& text, const std::string& kind) {
  std::vector<std::string> out;
  bool done = false;
  for (const std::string& l : splitLines(text)) {
    out.push_back(l);
    if (!done && cellsOf(l)[0] == kind) {
      out.push_back(l);
      done = true;
    }
  }
  return joinLines(out);
}

}  // namespace nocturo::testing
