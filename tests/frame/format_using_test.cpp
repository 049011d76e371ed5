#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "number_text.h"
#include "runtime_error.h"

namespace {

int last_error_code = 0;

void record_error() { last_error_code = runtime_errors().error_code; }

// Every test starts with a recording handler and a clean count.
class FormatUsing : public ::testing::Test {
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

struct using_case {
  const char* pattern;
  float value;
  const char* text;
};

// Rows 1 to 15: reference cases of the templates. The others are worked
// by hand: I integer places (less one for a "-"), capacity I - floor(I/4)
// with grouping, "%" and a wider field for k > capacity, rounding half up
// once on the exact stored digits.
constexpr using_case using_cases[] = {
    {"##.##", 0.5F, " 0.50"},
    {"#.##", 0.5F, "0.50"},
    {"#.##", -0.5F, "-.50"},  // the "-" takes the only integer place: no "0"
    {"##.##", -1.5F, "-1.50"},
    {"##.##", -12.5F, "%-12.50"},
    {"##.##", 123.456F, "%123.46"},
    {"##.##", 0.125F, " 0.13"},  // exactly half: rounds up
    {"###.##", 2.675F, "  2.67"},  // stored 2.67499995...
    {"##.##", 99.996F, "%100.00"},  // carry grows the integer part into overflow
    {"##", 2.5F, " 3"},
    {"##", 0.4F, " 0"},
    {"##.##", 0.0F, " 0.00"},
    {"##.##", -0.004F, "-0.00"},  // a tiny negative keeps its minus
    {"#############,", 1234567.89F, "     1,234,568"},  // stored 1234567.875
    {"#############,", -1234.4F, "        -1,234"},
    {"##.##", -0.0F, " 0.00"},  // an exact -0 is not negative
    {"##", -0.4F, "-0"},
    {"##", 3.5F, " 4"},
    {"##", 0.5F, " 1"},  // the first digit not written is the first significant one
    {"##.##", 9.996F, "10.00"},  // stored 9.99600029: carry fills the free place
    {"#.##", 9.996F, "%10.00"},
    {"#.##", 0.996F, "1.00"},  // stored 0.99599999...: 0.99|599 rounds up to 1.00
    {"##.##", 12.345F, "12.35"},  // stored 12.3450002...
    {"##.###", 1.0005F, " 1.000"},  // stored 1.00049996...: stays down
    {"####", 9999999.0F, "%9999999"},
    {"##.##", 1.0E-30F, " 0.00"},
    {"#.##", 1.4E-45F, "0.00"},  // smallest subnormal
    {".##", 0.5F, ".50"},  // no integer places: no "0"
    {".##", 0.0F, ".00"},  // the value 0 has no integer digit here
    {".##", 1.5F, "%1.50"},  // k = 1 > capacity 0
    {".##", -0.5F, "%-.50"},  // the "-" finds no integer place
    {".##", -0.05F, "%-.05"},  // the same below 0.1
    {"##.", 12.4F, "12."},  // a point directly after the places
    {"##.##", 0.05F, " 0.05"},  // stored 0.0500000007: -k = 1 zero, then the digits
    {"#.####", 0.00125F, "0.0012"},  // stored 0.00124999997: 0.0012|4999 stays down
    {"#####,.##", 1234.5F, " 1,234.50"},  // I = 6: capacity 5, "1,234" takes 5 of 6
    {"##,", 12345.0F, "%12,345"},  // capacity 3 - 0 = 3 < k = 5: width 5 + 4/3 = 6
    {"#############,", 1.0E12F, "%999,999,995,904"},  // stored 999999995904: k = 12 > 11
    {"####,", 1000.0F, "1,000"},  // I = 5: capacity 4, four digits and one ","
    {"##.##", 3.4028235E38F, "%340282346638528859811704183484516925440.00"},
};

TEST_F(FormatUsing, FollowsTheTemplateTable) {
  for (const using_case& c : using_cases) {
    EXPECT_EQ(using_text(c.pattern, c.value), c.text) << c.pattern << " with " << c.value;
  }
  EXPECT_EQ(raised(), 0);
}

// Text around a field is copied unchanged; a "." or "," that belongs to no
// field and a "0" after a field are text.
TEST_F(FormatUsing, CopiesTextAroundTheField) {
  EXPECT_EQ(using_text("######.#0", 12.34F), "    12.30");
  EXPECT_EQ(using_text("Nr. ##", 5.0F), "Nr.  5");
  EXPECT_EQ(using_text("q = ###.## kN/m\xf8", 12.5F), "q =  12.50 kN/m\xf8");
  EXPECT_EQ(using_text(",## Euro", 7.0F), ", 7 Euro");
  EXPECT_EQ(using_text("##.##, m", 1.0F), " 1.00, m");
}

// One value with two fields: the output ends where the second field would
// begin, and the returned position is that field's start.
TEST_F(FormatUsing, EndsWhereTheNextFieldBegins) {
  const std::string pattern = "a = ##.## m, b = ##.## m";
  std::string out;
  const int next = format_using(pattern, 1.5F, 0, out);
  EXPECT_EQ(out, "a =  1.50 m, b = ");
  EXPECT_EQ(next, 17);
  EXPECT_EQ(format_using(pattern, 2.25F, next, out), 0);  // the template's end
  EXPECT_EQ(out, "a =  1.50 m, b =  2.25 m");
  EXPECT_EQ(using_text("##.## ##", 1.0F, 2.0F), " 1.00  2");
}

// After the last field the next value starts again at the beginning.
TEST_F(FormatUsing, CyclesThroughTheTemplate) {
  EXPECT_EQ(using_text("x=##.# ", 1.0F, 2.0F), "x= 1.0 x= 2.0 ");
  std::string out;
  int next = 0;
  for (const float v : {1.0F, 2.0F, 3.0F}) next = format_using("(#)(#)", v, next, out);
  // Each value brings the text up to the next field: "(1)(", "2)", "(3)(".
  EXPECT_EQ(out, "(1)(2)(3)(");
  EXPECT_EQ(next, 4);
  EXPECT_EQ(raised(), 0);
}

TEST_F(FormatUsing, TemplateWithoutFieldIsError5) {
  std::string out = "keep";
  EXPECT_EQ(format_using("kein Feld, nur Text.", 1.0F, 0, out), 0);
  EXPECT_EQ(out, "keep");  // nothing appended
  EXPECT_EQ(last_error_code, 5);
  EXPECT_EQ(raised(), 1);
  EXPECT_EQ(using_text("", 1.0F), "");
  EXPECT_EQ(raised(), 2);
}

// A value that is not finite: its word from number_text, right-aligned in
// the field's width, the text around it as usual, and error 5.
TEST_F(FormatUsing, NonFiniteValueIsError5) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(using_text("M = ###.## kNm", inf), "M =    INF kNm");
  EXPECT_EQ(last_error_code, 5);
  EXPECT_EQ(using_text("##.##", -inf), " -INF");
  EXPECT_EQ(using_text("#", std::numeric_limits<float>::quiet_NaN()), " NAN");
  EXPECT_EQ(raised(), 3);
}

}  // namespace
