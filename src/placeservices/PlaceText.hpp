#pragma once
#include <optional>
#include <string>

namespace nocturo {

// Texts that go into or come out of the place services' requests.

// The value of a query parameter: a space becomes "+", ASCII letters, digits and "-._~" stay,
// every other byte of the UTF-8 text is written "%XX".
std::string encodeQueryValue(const std::string& text);

// A coordinate sent as text by a service ("35.6812967"): a decimal number with "." read into a
// 32-bit float, or nothing when it is not one or lies outside ±limit degrees.
std::optional<float> parseCoordinate(const std::string& text, float limit);

// The text without C0 and C1 control characters or DEL.
std::string withoutControls(const std::string& text);

// The longest place name the city list shows, in bytes of UTF-8.
inline constexpr size_t kMaxPlaceLabelBytes = 120;

// A place name fit for a list entry: control characters removed, cut on a character boundary
// to at most kMaxPlaceLabelBytes (ending in "…" when cut).
std::string placeLabel(const std::string& name);

// A service's answer as one debug line: control characters escaped, cut after maxBytes with a
// note of the full size.
std::string loggableBody(const std::string& body, size_t maxBytes = 2000);

}  // namespace nocturo
