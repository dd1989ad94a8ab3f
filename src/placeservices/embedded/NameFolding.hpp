#pragma once
#include <string>
#include <string_view>

namespace nocturo {

// The form in which typed names and gazetteer names are compared: accents and case gone
// ("Zürich" and "ZURICH" both give "zurich", "São Paulo" gives "sao paulo"), letters that do not
// decompose spelled out (ø → o, ß → ss, ł → l), apostrophes dropped ("St. John's" → "st johns"),
// every other mark or space a single space, none at either end. Invalid UTF-8 bytes count as
// spaces. Letters of other scripts stay, case-folded, with their vowel signs (Hindi, Thai)
// and voicing marks (kana); Hebrew and Arabic vowel points go as accents do. GLib's Unicode
// tables decide case, decomposition and composition: on the desktop GLib itself (system/), in
// the browser the folding table made with it (web/, FoldingTable.hpp), which folds alike.
std::string foldName(std::string_view utf8);

// The folded name with the spellings people use for the same name made one: the words "st",
// "sankt" become "saint", "ste" "sainte", "mt" "mount", "ft" "fort", and "ue", "ae", "oe" the
// vowel alone, as "ü", "ä", "ö" fold to it ("Zuerich" and "Zürich" both give "zurich"). Names
// and typed texts are compared in this form.
std::string matchKey(std::string_view utf8);

}  // namespace nocturo
