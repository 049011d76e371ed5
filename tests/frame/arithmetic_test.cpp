#include "arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime_error.h"

namespace {

int last_error_code = 0;

void record_error() { last_error_code = runtime_errors().error_code; }

class Arithmetic : public ::testing::Test {
 protected:
  void SetUp() override {
    install_error_handler(record_error);
    last_error_code = 0;
    raised_before_ = runtime_errors().raised_count;
  }
  long raised() const { return runtime_errors().raised_count - raised_before_; }

 private:
  long raised_before_ = 0;
};

// Nearest whole number, ties to even.
TEST_F(Arithmetic, ToWholeRoundsTiesToEven) {
  struct row {
    long double value;
    std::int32_t whole;
  };
  constexpr row rows[] = {
      {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0}, {1.5L, 2},
      {2.4L, 2}, {2.6L, 3}, {-0.5L, 0},  {-2.6L, -3}, {2147483647.0L, 2147483647},
      {-2147483648.0L, -2147483647 - 1},
  };
  for (const row& r : rows) EXPECT_EQ(to_whole(r.value), r.whole) << static_cast<double>(r.value);
  EXPECT_EQ(raised(), 0);
}

// A value beyond the 32-bit range does not fit: overflow (error 6), 0.
TEST_F(Arithmetic, ToWholeOutOfRangeIsOverflow) {
  EXPECT_EQ(to_whole(2147483647.5L + 1.0L), 0);
  EXPECT_EQ(last_error_code, 6);
  EXPECT_EQ(to_whole(std::numeric_limits<long double>::quiet_NaN()), 0);
  EXPECT_EQ(to_whole(-std::numeric_limits<long double>::infinity()), 0);
  EXPECT_EQ(raised(), 3);
}

TEST_F(Arithmetic, IntegerPartRoundsDown) {
  EXPECT_EQ(integer_part(2.7L), 2.0L);
  EXPECT_EQ(integer_part(-0.5L), -1.0L);
  EXPECT_EQ(integer_part(-2.0L), -2.0L);
  EXPECT_EQ(integer_part(3.0L), 3.0L);
}

// The binary 1.2 and 1.4 lie just below their decimal values; the exact
// decimal product or sum decides the whole number.
TEST_F(Arithmetic, DecimalIntegerPartTakesTheExactDecimalWhole) {
  const long double camber = 37.5L * 1.2;             // 37.5 x 1.2 = 45 exactly
  ASSERT_LT(camber, 45.0L);                           // the binary product lies below
  EXPECT_EQ(decimal_integer_part(camber), 45.0L);
  EXPECT_EQ(decimal_integer_part(65.0L / 25.0L + 1.4), 4.0L);  // 2.6 + 1.4 = 4
  EXPECT_EQ(decimal_integer_part(42.5L * 1.2), 51.0L);
  // Float noise of an input is no decimal constant's noise: it still cuts.
  EXPECT_EQ(decimal_integer_part(static_cast<long double>(0.35f) * 100), 34.0L);
  EXPECT_EQ(decimal_integer_part(44.99L), 44.0L);
  EXPECT_EQ(decimal_integer_part(45.0L), 45.0L);
  EXPECT_EQ(decimal_integer_part(2.7L), 2.0L);
  EXPECT_EQ(decimal_integer_part(-0.5L), -1.0L);
  EXPECT_EQ(decimal_integer_part(-1e-19L), 0.0L);
}

// The binary 1.1 and 0.1 lie just above their decimal values: a size whose
// exact decimal value is whole is not rounded up to the next one.
TEST_F(Arithmetic, DecimalCeilingKeepsTheExactDecimalWhole) {
  const long double twenty_two = 20.0L * 1.1;  // 20 x 1.1 = 22 exactly
  ASSERT_GT(twenty_two, 22.0L);                // the binary product lies above
  EXPECT_EQ(decimal_ceiling(twenty_two), 22.0L);
  EXPECT_EQ(decimal_ceiling(410.0L * 0.1), 41.0L);
  EXPECT_EQ(decimal_ceiling(41.0L), 41.0L);
  EXPECT_EQ(decimal_ceiling(41.02L), 42.0L);
  EXPECT_EQ(decimal_ceiling(40.99L), 41.0L);
  // Float noise of an input is no decimal constant's noise: it rounds up.
  EXPECT_EQ(decimal_ceiling(static_cast<long double>(0.1f) * 100), 11.0L);
  EXPECT_EQ(decimal_ceiling(-0.5L), 0.0L);
  EXPECT_EQ(decimal_ceiling(1e-19L), 0.0L);
}

TEST_F(Arithmetic, SquareRootOfNegativeIsError5AndZero) {
  EXPECT_EQ(checked_sqrt(6.25L), 2.5L);
  EXPECT_EQ(checked_sqrt(-0.0L), 0.0L);  // -0 is not below 0
  EXPECT_EQ(raised(), 0);
  EXPECT_EQ(checked_sqrt(-1.0L), 0.0L);
  EXPECT_EQ(last_error_code, 5);
  EXPECT_EQ(raised(), 1);
}

TEST_F(Arithmetic, PowerOfNegativeBaseWithFractionIsError5AndZero) {
  EXPECT_EQ(checked_pow(2.0L, 10.0L), 1024.0L);
  EXPECT_EQ(checked_pow(-2.0L, 3.0L), -8.0L);  // a whole exponent is fine
  EXPECT_EQ(checked_pow(4.0L, 0.5L), 2.0L);
  EXPECT_TRUE(std::isinf(checked_pow(0.0L, -1.0L)));  // a floating division by zero: no error
  EXPECT_EQ(raised(), 0);
  EXPECT_EQ(checked_pow(-8.0L, 1.0L / 3.0L), 0.0L);
  EXPECT_EQ(last_error_code, 5);
  EXPECT_EQ(raised(), 1);
}

TEST_F(Arithmetic, WholeDivisionTruncates) {
  EXPECT_EQ(whole_divide(7, 2), 3);
  EXPECT_EQ(whole_divide(-7, 2), -3);
  EXPECT_EQ(raised(), 0);
  // The one quotient beyond 32 bits is an overflow, not undefined behaviour.
  EXPECT_EQ(whole_divide(std::numeric_limits<std::int32_t>::min(), -1), 0);
  EXPECT_EQ(last_error_code, 6);
}

TEST(ArithmeticDeathTest, WholeDivisionByZeroEndsTheProgram) {
  EXPECT_EXIT(whole_divide(1, 0), ::testing::ExitedWithCode(2), "");
}

}  // namespace
