#include "number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct text_case {
  float value;
  const char* text;
};

// Rows 1 to 13: reference cases of the text form without template.
// The others are worked by hand from the same rules (7 significant digits
// of the exact stored value, rounded half up; fixed form while e < 7 and
// e - n >= -8).
constexpr text_case text_cases[] = {
    {0.0F, " 0"},
    {1.0F, " 1"},
    {-1.0F, "-1"},
    {12.5F, " 12.5"},
    {0.5F, " .5"},
    {-0.25F, "-.25"},
    {0.001F, " .001"},
    {0.0000001F, " .0000001"},  // stored 1.00000001e-7: 7 digits 1000000, n = 1
    {0.00000015F, " 1.5E-07"},  // e = -7, n = 2: e - n = -9 < -8
    {1234567.0F, " 1234567"},
    {12345678.0F, " 1.234568E+07"},
    {10000000.0F, " 1E+07"},
    {2.675F, " 2.675"},  // stored 2.67499995...: digits 2674999|9 round up
    {9999999.0F, " 9999999"},
    {-0.0F, " 0"},  // an exact -0 prints like 0
    {12345.67F, " 12345.67"},          // stored 12345.669921875: 1234566|9 rounds up
    {-123456.7F, "-123456.7"},         // stored -123456.703125
    {0.099999998F, " .1"},             // stored 0.0999999977...: 9999999|7 carries to .1000000
    {0.0000000099999999F, " 1E-08"},   // stored 9.99999994e-9: carry gives e = -8, n = 1
    {99999995.0F, " 9.999999E+07"},    // stored 99999992
    {0.0000001234F, " 1.234E-07"},     // e - n = -7 - 4 = -11
    {0.0000012F, " .0000012"},         // e = -6, n = 2: e - n = -8 still fixed
    {1000000.0F, " 1000000"},          // e = 6: trailing zeros are integer digits
    {1.4E-45F, " 1.401298E-45"},       // smallest subnormal, 2^-149
    {3.4028235E38F, " 3.402823E+38"},  // largest float
};

TEST(NumberText, FollowsTheTextFormTable) {
  for (const text_case& c : text_cases) {
    EXPECT_EQ(number_text(c.value), c.text) << "value " << c.value;
  }
}

// A value that is not a finite number prints as a word in the number's
// shape: sign column, then "INF" or "NAN".
TEST(NumberText, NonFiniteValuesPrintAsWords) {
  EXPECT_EQ(number_text(std::numeric_limits<float>::infinity()), " INF");
  EXPECT_EQ(number_text(-std::numeric_limits<float>::infinity()), "-INF");
  EXPECT_EQ(number_text(std::numeric_limits<float>::quiet_NaN()), " NAN");
}

struct text_case_64 {
  double value;
  const char* text;
};

// The 64-bit form: 16 significant digits (15 where the sixteenth digit of
// the 16-digit rounding is a 9), fixed while e < 16 and e - n >= -17, "D"
// exponent with three digits from 100 on.
constexpr text_case_64 text_cases_64[] = {
    {0.0, " 0"},
    {-0.0, " 0"},
    {10.0, " 10"},  // a line number of the error screen
    {-3.0, "-3"},
    {1234567890123456.0, " 1234567890123456"},          // e = 15: still fixed
    {1.0E16, " 1D+16"},                                 // e = 16
    {1000000000000009.0, " 1000000000000009"},          // 15 digits kept: |v| to units, not 1...10
    {1999999999999999.0, " 1999999999999999"},          // the 15-digit carry (2D+15) is not written
    {12345678901234567.0, " 1.234567890123457D+16"},    // stored ...568: 17th digit 8 rounds up
    {1.0E100, " 1D+100"},                               // three exponent digits
    {1.0E-100, " 1D-100"},
    {0.1, " .1"},                                       // stored 0.1000000000000000055...
    {1.0 / 3.0, " .3333333333333333"},
    {2.0 / 3.0, " .6666666666666666"},                  // stored ...662965...: 17th digit 2
    {0.9999999999999999, " 1"},                         // 16 digits end in 9: 15 digits carry to 1
    {0.0000000000000001, " .0000000000000001"},         // e = -16, n = 1: e - n = -17
    {0.00000000000000001, " 1D-17"},                    // e - n = -18
    {5.0E-324, " 4.940656458412465D-324"},              // smallest subnormal
};

TEST(NumberText64, FollowsTheLongForm) {
  for (const text_case_64& c : text_cases_64) {
    EXPECT_EQ(number_text_64(c.value), c.text) << "value " << c.value;
  }
}

TEST(NumberText64, NonFiniteValuesPrintAsWords) {
  EXPECT_EQ(number_text_64(std::numeric_limits<double>::infinity()), " INF");
  EXPECT_EQ(number_text_64(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(number_text_64(std::numeric_limits<double>::quiet_NaN()), " NAN");
}

}  // namespace
