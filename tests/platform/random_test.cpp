#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Random, ParkMillerCheckVector) {
  math_set_seed(1);
  const std::vector<int32_t> first = {16807, 282475249, 1622650073, 984943658, 1144108930};
  for (int32_t expected : first) EXPECT_EQ(math_random_step(), expected);
  math_set_seed(1);
  int32_t s = 0;
  for (int i = 0; i < 10000; ++i) s = math_random_step();
  EXPECT_EQ(s, 1043618065);
}

TEST(Random, FixedPointSeedsGiveAUsableState) {
  // 0 and 2^31 - 1 would repeat forever; they run like any other seed.
  for (int32_t seed : {0, 0x7FFFFFFF, -1, static_cast<int32_t>(0x80000000u)}) {
    math_set_seed(seed);
    const int32_t a = math_random_step();
    const int32_t b = math_random_step();
    EXPECT_NE(a, b) << seed;
    EXPECT_GT(a, 0);
    EXPECT_LT(a, 0x7FFFFFFF);
  }
  // Only the low 31 bits of a seed count.
  math_set_seed(static_cast<int32_t>(0x80000001u));
  EXPECT_EQ(math_random_step(), 16807);
}

TEST(Random, BoundsInEitherOrder) {
  math_set_seed(12345);
  for (int i = 0; i < 5000; ++i) {
    const double v = math_random_between(28, 0);
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 28.0);
    const double w = math_random_between(-3.5, 2.0);
    ASSERT_GE(w, -3.5);
    ASSERT_LT(w, 2.0);
  }
  EXPECT_EQ(math_random_between(5, 5), 5.0);
}

TEST(Random, SwappedBoundsDrawTheSameValue) {
  math_set_seed(99);
  const double a = math_random_between(37, 0);
  math_set_seed(99);
  const double b = math_random_between(0, 37);
  EXPECT_EQ(a, b);
}

TEST(Random, LargestDrawStaysBelowTheUpperBound) {
  // 739806647 is the state before 2^31 - 2, the largest value: 37 times the
  // largest unit real is 36.99999998, which a float would round up to 37.
  math_set_seed(739806647);
  const double v = math_random_between(37, 0);
  EXPECT_LT(v, 37.0);
  EXPECT_EQ(static_cast<int32_t>(v), 36);
  EXPECT_EQ(static_cast<float>(v), 37.0f);  // why callers must truncate the double
}

TEST(Maths, Degrees) {
  EXPECT_DOUBLE_EQ(math_sin(90), 1.0);
  EXPECT_DOUBLE_EQ(math_cos(180), -1.0);
  EXPECT_NEAR(math_sin(30), 0.5, 1e-15);
  EXPECT_DOUBLE_EQ(math_atan2(1, 1), 45.0);
  EXPECT_DOUBLE_EQ(math_atan2(0, -1), 180.0);
  EXPECT_DOUBLE_EQ(math_atan2(-1, 0), -90.0);
  EXPECT_EQ(math_sqrt(2025.0), 45.0);
  EXPECT_EQ(math_pow(2, 10), 1024.0);
  EXPECT_EQ(math_abs(-3.5), 3.5);
}

}  // namespace
