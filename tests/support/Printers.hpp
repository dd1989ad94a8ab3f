#pragma once
#include <ostream>

#include "platform/DateTime.hpp"
#include "platform/Format.hpp"
#include "platform/Vector.hpp"

namespace nocturo {

inline void PrintTo(const DateTime& t, std::ostream* os) {
  *os << formatDateTime(t, "yyyy-MM-dd HH:mm:ss") << "." << t.millisecond() << " (" << t.ticks() << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

}  // namespace nocturo
