#include "beam_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "beam_model.h"
#include "beam_result.h"

namespace {

struct label_case {
  float spans;
  float start_code;
  float end_code;
  int number;  // span or support
  const char* span_label;
  const char* support_label;
};

// Labels stand only at end spans and end supports; the first rule that
// holds wins (a one-span beam free at both ends is "Kragarm links").
const label_case label_cases[] = {
    {3, 0, 1, 1, "Kragarm links", "freies Ende"},
    {3, 2, 1, 1, "", "Einspannung"},
    {3, 1, 1, 1, "", ""},
    {3, 1, 0, 3, "Kragarm rechts", ""},
    {3, 1, 0, 4, "", "freies Ende"},
    {3, 1, 2, 4, "", "Einspannung"},
    {3, 0, 0, 2, "", ""},
    {1, 0, 0, 1, "Kragarm links", "freies Ende"},
    {1, 2, 0, 2, "", "freies Ende"},
    {1, 0, 2, 2, "", "Einspannung"},
    {2, 5, 5, 1, "", ""},  // a code other than 0, 1, 2 gets no text
};

TEST(beam_labels, end_spans_and_end_supports) {
  for (const label_case& c : label_cases) {
    beam_model model;
    model.beam_spans = c.spans;
    model.beam_support_start = c.start_code;
    model.beam_support_end = c.end_code;
    beam_result result;
    result.beam_supports = c.spans + 1;  // as the analysis sets it
    SCOPED_TRACE(testing::Message() << c.spans << " spans, codes " << c.start_code << "/"
                                    << c.end_code << ", number " << c.number);
    EXPECT_EQ(print_span_label(model, c.number), std::string(c.span_label));
    EXPECT_EQ(print_support_label(model, result, c.number), std::string(c.support_label));
  }
}

}  // namespace
