#pragma once

namespace nocturo {

// Where Debian's tzdata keeps its zone tables, beside the compiled zones.
inline constexpr const char* kSystemZoneinfoDirectory = "/usr/share/zoneinfo";

}  // namespace nocturo
