#pragma once
#include <memory>
#include <string>

#include "platform/Engine.hpp"

namespace nocturo {

// An engine on a back end whose files and stored settings live in a data directory (made when
// missing): settings in "settings.db" there, or in memory only (with a log line) when that store
// cannot be opened.
std::unique_ptr<Engine> openEngine(Backend& backend, const std::string& dataDirectory, WebOptions web = {});

}  // namespace nocturo
