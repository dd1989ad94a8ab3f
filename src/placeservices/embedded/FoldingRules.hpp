#pragma once
// The choices of name folding that are ours rather than Unicode's, one character at a time:
// the GLib folder and the maker of the folding table both take them from here.

namespace nocturo {

// Letters without a decomposition that English spelling writes with plain letters ("o" for
// ø, "ae" for æ); null for every other character.
const char* spelledOutLetter(char32_t c);

// Marks that people leave out when they type: the accents of the Latin, Greek and Cyrillic
// letters, and the vowel points of Hebrew and Arabic. The vowel signs of the Indic and Thai
// scripts and the voicing marks of kana are letters' parts that change the word, and stay.
bool isFoldedAccent(char32_t c);

// Apostrophes and the marks typed for them, which fold to nothing ("St. John's" → "st johns").
bool isFoldedApostrophe(char32_t c);

}  // namespace nocturo
