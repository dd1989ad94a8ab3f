#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/Result.hpp"

namespace nocturo {

// The messages of a GNU gettext catalogue (.mo): (original, translation) pairs in the file's
// order, the header entry (empty original) left out. Either byte order; an error for a file
// that is not a catalogue or points outside itself.
Result<std::vector<std::pair<std::string, std::string>>> readMoFile(const std::string& path);

}  // namespace nocturo
