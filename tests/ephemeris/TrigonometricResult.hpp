#pragma once
#include <gtest/gtest.h>

// The trigonometric steps go through the C library's float functions: musl's (the WebAssembly
// build's) round some results one unit in the last place otherwise than glibc's, from which
// these values come, so there they are held to four units in the last place.
#if defined(__EMSCRIPTEN__)
#define EXPECT_TRIGONOMETRIC_RESULT(a, b) EXPECT_FLOAT_EQ(a, b)
#else
#define EXPECT_TRIGONOMETRIC_RESULT(a, b) EXPECT_EQ(a, b)
#endif
