#pragma once
#include <charconv>

namespace nocturo {

// Floating-point decimal text read and written exactly as std::from_chars (general format)
// and std::to_chars (shortest text that reads back to the same value) do. Where the standard
// library has their floating-point forms they are used; libc++ 13, which the WebAssembly
// build compiles against, has not, and the C library's correctly rounded conversions give
// the same results there.
std::from_chars_result readDecimal(const char* first, const char* last, float& value);
std::from_chars_result readDecimal(const char* first, const char* last, double& value);
std::to_chars_result writeShortest(char* first, char* last, float value);
std::to_chars_result writeShortest(char* first, char* last, double value);

// The C library form on every build, so that tests can hold it against the standard one.
namespace decimal_fallback {
std::from_chars_result readDecimal(const char* first, const char* last, float& value);
std::from_chars_result readDecimal(const char* first, const char* last, double& value);
std::to_chars_result writeShortest(char* first, char* last, float value);
std::to_chars_result writeShortest(char* first, char* last, double value);
}  // namespace decimal_fallback

}  // namespace nocturo
