#include "AstroTestSupport.h"
#include "astro/Sun.h"

#include <gtest/gtest.h>

namespace zonara {
namespace {
using namespace astro_test;
TEST(Dummy, Builds) { EXPECT_EQ(FloatMod(24, -1), -1); }
}
}
