#pragma once
#include <ostream>

#include "core/DateTime.hpp"
#include "platform/DrawList.hpp"
#include "core/Format.hpp"
#include "core/Vector.hpp"

namespace nocturo {

inline void PrintTo(const DateTime& t, std::ostream* os) {
  *os << formatDateTime(t, "yyyy-MM-dd HH:mm:ss") << "." << t.millisecond() << " (" << t.ticks() << ")";
}
inline void PrintTo(const ScreenRect& r, std::ostream* os) {
  *os << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

}  // namespace nocturo
