// Built apart with -march=native and the compile options of the astronomy library: on a
// machine with fused multiply-add (or wider vectors), golden values that no longer match to
// the bit mean those options no longer keep the compiler to the written order of
// operations.
#include <gtest/gtest.h>

#include "ephemeris/CoefficientFile.hpp"
#include "platform/Files.hpp"
#include "support/ShippedData.hpp"
#include "../GoldenChain.hpp"

namespace nocturo {
namespace {

TEST(NativeGoldenChain, EveryMonthToTheBit) {
  auto text = Files::readText(testing::shippedFile(2025));
  ASSERT_TRUE(text);
  auto set = parseCoefficientText(*text);
  ASSERT_TRUE(set) << set.error();
  testing::expectGoldenChain(*set);
}

}  // namespace
}  // namespace nocturo
