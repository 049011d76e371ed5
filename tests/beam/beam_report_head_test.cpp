// The report head: the text sketch, the support-moment factor, the
// minimum-depth factors and hints, and the tables of a beam with a free
// start.
#include <gtest/gtest.h>

#include <memory>

#include "beam_input.h"
#include "beam_passes.h"
#include "beam_report_test_support.h"
#include "report_head.h"

namespace {

using beam_report_head = beam_report_block;

// --- Text sketch -----------------------------------------------------------

struct sketch_case {
  const char* what;
  int spans;
  // Support codes as the model holds them: 0 free, 1 hinged, 2 fixed. At the start they decide
  // between no mark, "^" below the beam and "#" in its line.
  float start, end;
  std::vector<std::string> lines;  // after the line " "
};

// Columns from w = integer part of 56 / n: span numbers at (k - 1) w + w / 2
// (halves to even), "^" at 2, k w + 1 and n w + 1, support numbers at
// (k - 1) w (column 1 for k = 1).
const std::vector<sketch_case> sketch_cases = {
    {"one span, w = 56",
     1,
     1,
     1,
     {placed({{28, " 1 Feld"}}), " " + std::string(56, '=') + " ", placed({{2, "^"}, {57, "^ "}}),
      placed({{1, " 1 "}, {56, " 2 Stuetze"}})}},
    {"three spans, w = 18",
     3,
     1,
     1,
     {placed({{9, " 1 "}, {27, " 2 "}, {45, " 3 Feld"}}), " " + std::string(54, '=') + " ",
      placed({{2, "^"}, {19, "^"}, {37, "^"}, {55, "^ "}}),
      placed({{1, " 1 "}, {18, " 2 "}, {36, " 3 "}, {54, " 4 Stuetze"}})}},
    {"five spans, w = 11: 5.5, 16.5, 27.5, 38.5, 49.5 to even",
     5,
     1,
     1,
     {placed({{6, " 1 "}, {16, " 2 "}, {28, " 3 "}, {38, " 4 "}, {50, " 5 Feld"}}),
      " " + std::string(55, '=') + " ",
      placed({{2, "^"}, {12, "^"}, {23, "^"}, {34, "^"}, {45, "^"}, {56, "^ "}}),
      placed(
          {{1, " 1 "}, {11, " 2 "}, {22, " 3 "}, {33, " 4 "}, {44, " 5 "}, {55, " 6 Stuetze"}})}},
    {"ten spans, w = 5",
     10,
     1,
     1,
     {placed({{2, " 1 "},
              {8, " 2 "},
              {12, " 3 "},
              {18, " 4 "},
              {22, " 5 "},
              {28, " 6 "},
              {32, " 7 "},
              {38, " 8 "},
              {42, " 9 "},
              {48, " 10 Feld"}}),
      " " + std::string(50, '=') + " ",
      placed({{2, "^"},
              {6, "^"},
              {11, "^"},
              {16, "^"},
              {21, "^"},
              {26, "^"},
              {31, "^"},
              {36, "^"},
              {41, "^"},
              {46, "^"},
              {51, "^ "}}),
      placed({{1, " 1 "},
              {5, " 2 "},
              {10, " 3 "},
              {15, " 4 "},
              {20, " 5 "},
              {25, " 6 "},
              {30, " 7 "},
              {35, " 8 "},
              {40, " 9 "},
              {45, " 10 "},
              {50, " 11 Stuetze"}})}},
    {"a fixed start: # at column 1, no ^ at 2",
     2,
     2,
     1,
     {placed({{14, " 1 "}, {42, " 2 Feld"}}), "#" + std::string(56, '=') + " ",
      placed({{29, "^"}, {57, "^ "}}), placed({{1, " 1 "}, {28, " 2 "}, {56, " 3 Stuetze"}})}},
    {"a free start and a fixed end: neither # nor ^ at the start, # at n w + 2",
     2,
     0,
     2,
     {placed({{14, " 1 "}, {42, " 2 Feld"}}), " " + std::string(56, '=') + "# ",
      placed({{29, "^ "}}), placed({{1, " 1 "}, {28, " 2 "}, {56, " 3 Stuetze"}})}},
};

// Only the number of spans and the two end supports are set, so the sketch is drawn to equal
// spans, not to scale. With ten spans w = 5 and the half widths 2.5, 7.5, 12.5 round to 2, 8, 12,
// which is why the span numbers stand 6 and 4 columns apart in turn.
TEST_F(beam_report_head, text_sketch_columns) {
  for (const sketch_case& c : sketch_cases) {
    SCOPED_TRACE(c.what);
    beam_model m;
    m.beam_spans = static_cast<float>(c.spans);
    m.beam_support_start = c.start;
    m.beam_support_end = c.end;
    // Each case leaves out the leading " " line, so it is put back here; comparing whole vectors
    // also catches a surplus or missing line.
    std::vector<std::string> expected = {" "};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(written_lines([&m] { write_text_sketch(m); }), expected);
  }
}

// --- Support-moment factor -------------------------------------------------

struct reduction_case {
  const char* what;
  // The number of entries is also the number of spans.
  std::vector<float> lengths;
  // Iy grows with the cube of the depth at equal width: 0.66 / 0.6 = 1.1 gives 1.331, just past
  // the limit of 1.25.
  float second_depth;  // m, depth of span 2 (the others 0.6 m)
  // The code 111 or 112 also selects which of the two concrete class fields receives the class.
  float norm_code, concrete_class;
  float expected;
};

// Tests per pair: L > 1.25 L' (0.95), 0.8 L' > L (0.95), I > 1.25 I' (1.0),
// 0.8 I' > I (1.0), L > 1.4 L' (1.0), 0.7 L' > L (1.0), each overwriting.
const std::vector<reduction_case> reduction_cases = {
    {"6 / 8 m: 8 > 7.5", {6, 8}, 0.6f, 111, 25, 0.95f},
    {"6 / 9 m: 9 > 7.5 and 9 > 8.4", {6, 9}, 0.6f, 111, 25, 1.0f},
    {"4 / 8 / 10.5 m: 1.0 (8 > 5.6), then 0.95 (10.5 > 10, not > 11.2)",
     {4, 8, 10.5f},
     0.6f,
     111,
     25,
     0.95f},
    {"5 / 5 m, Iy 1.331 times (depth x 1.1)", {5, 5}, 0.66f, 111, 25, 1.0f},
    {"7.5 m after 6 m: exactly at the limit", {6, 7.5f}, 0.6f, 111, 25, 0.9f},
    {"8 m after 10 m: 0.8 x 10 is not above 8", {10, 8}, 0.6f, 111, 25, 0.9f},
    {"B65 above 55", {6, 6}, 0.6f, 111, 65, 1.0f},
    {"B55 is not above 55", {6, 6}, 0.6f, 111, 55, 0.9f},
    {"C 60/75 under DIN 1045-1", {6, 6}, 0.6f, 112, 60, 1.0f},
    {"B65, then a moderate jump sets 0.95 again", {6, 8}, 0.6f, 111, 65, 0.95f},
    {"a span of 12.01 m", {12.01f, 12.01f}, 0.6f, 111, 25, 1.0f},
    {"12.01 m, then a moderate jump sets 0.95", {12.01f, 16}, 0.6f, 111, 25, 0.95f},
};

TEST_F(beam_report_head, support_moment_factor) {
  for (const reduction_case& c : reduction_cases) {
    SCOPED_TRACE(c.what);
    // A fresh program for each case, so that a factor left by the case before cannot satisfy this
    // one.
    p_ = beam_program{};
    set_up_beam_pass(p_);
    beam_model& m = p_.model;
    m.beam_spans = static_cast<float>(c.lengths.size());
    m.beam_support_start = support_hinged;
    m.beam_support_end = support_hinged;
    for (std::size_t k = 0; k < c.lengths.size(); ++k) {
      // Spans count from 1 in the model, the list of lengths from 0.
      m.span_l[k + 1] = c.lengths[k];
      m.span_b[k + 1] = 0.3f;
      m.span_h[k + 1] = k == 1 ? c.second_depth : 0.6f;
    }
    prepare_beam_model(m);
    apply_span_length_rule(m, p_.beam);
    p_.materials.norm_code = c.norm_code;
    // The class under test goes to the field of the chosen standard, the other field gets 25 or
    // 30. Neither filler is above 55, so reading the wrong field would give 0.9 and fail the B65
    // and C 60/75 cases.
    p_.materials.concrete_class_b = c.norm_code == 111 ? c.concrete_class : 25;
    p_.materials.concrete_class_c = c.norm_code == 112 ? c.concrete_class : 30;
    // The text of the head is dropped here; the call matters for the factor it leaves in p_.beam.
    written([this] { write_report_head(p_); });
    EXPECT_EQ(p_.beam.ms_reduction, c.expected);
  }
}

// --- Minimum depth ---------------------------------------------------------

struct alpha_case {
  const char* what;
  float spans, start, end;
  // Counted from 1, so it is the last span when it equals the number of spans.
  int span;
  float alpha;
};

// The single span is a case of its own and goes before the cantilever rule: free at the start and
// fixed at the end it gets 0.8, not 2.4.
const std::vector<alpha_case> alpha_cases = {
    {"cantilever at the start", 3, 0, 2, 1, 2.4f},
    {"cantilever at the end", 3, 2, 0, 3, 2.4f},
    {"end span, hinged", 3, 1, 1, 1, 0.8f},
    {"end span, fixed at its outer end", 3, 1, 2, 3, 0.6f},
    {"first span, fixed start", 2, 2, 1, 1, 0.6f},
    {"inner span", 3, 2, 2, 2, 0.6f},
    {"single span, hinged", 1, 1, 1, 1, 1.0f},
    {"single span, one end fixed", 1, 1, 2, 1, 0.8f},
    {"single span, both ends fixed", 1, 2, 2, 1, 0.8f},
    {"single span, free start and fixed end", 1, 0, 2, 1, 0.8f},
};

TEST_F(beam_report_head, minimum_depth_factors) {
  for (const alpha_case& c : alpha_cases) {
    SCOPED_TRACE(c.what);
    beam_model m;
    m.beam_spans = c.spans;
    m.beam_support_start = c.start;
    m.beam_support_end = c.end;
    // Only the span asked for gets a length, so neither function may depend on the neighbours. For
    // the cantilever 2.4 x 6 / 30 + 0.03 = 0.51 m, for the inner span 0.15 m.
    m.span_l[c.span] = 6;
    EXPECT_EQ(slender_alpha_of_span(m, c.span), c.alpha);
    // h_min = alpha x 6 / 30 + 0.03
    EXPECT_FLOAT_EQ(h_min_required(m, c.span), c.alpha * 6 / 30 + 0.03f);
  }
}

TEST_F(beam_report_head, a_free_start_labels_the_first_row_of_each_table) {
  // A 2 m cantilever before a 6 m span fixed at its end.
  prepare({2, 6});
  p_.model.beam_support_start = support_free_end;
  p_.model.beam_support_end = support_fixed;
  p_.materials.norm_code = 111;
  p_.texts.ruler_66 = ruler_66;
  const std::vector<std::string> lines = written_lines([this] { write_report_head(p_); });
  int labelled = 0;
  for (const std::string& line : lines) {
    // rfind from position 0 matches only at the start of the line, so the label counts only as the
    // first entry of a row.
    if (line.rfind("Kragarm links     1", 0) == 0) ++labelled;
  }
  EXPECT_EQ(labelled, 3);  // system data, cross-sections, line loads
  // Hand: cantilever alpha 2.4: 2.4 x 2 / 30 + 0.03 = 0.19 m; span 2 fixed
  // at its end, 0.6: 0.15 m; both below 1.1 x 0.6: no hint.
  for (const std::string& line : lines) EXPECT_EQ(line.find("Hinweis"), std::string::npos);
  // Two sides and the underside give 1.5 m2 per metre, 12 m2 in all. The comparison is exact, so
  // the sum is written out span by span in float. A depth hint would put 99999 here instead.
  EXPECT_EQ(p_.model.beam_formwork_m2, 2 * (2 * 0.6f + 0.3f) + 6 * (2 * 0.6f + 0.3f));
}

// The depth varies by 0.9 and 1.1 between the passes, and 0.22 m is chosen so that only the
// reduced depth falls below the limit.
TEST_F(beam_report_head, a_span_too_shallow_only_in_pass_222_marks_only_that_pass) {
  // One span of 6 m, hinged: alpha 1.0, h_min = 6 / 30 + 0.03 = 0.23 m.
  // Pass 111, h 0.22: 1.1 x 0.22 = 0.242, not below 0.23: no hint.
  // Pass 222, h 0.198: 1.1 x 0.198 = 0.2178 < 0.23: the hint, formwork 99999.
  // Pass 333, h 0.242: 0.2662: no hint.
  // Formwork (2 h + b) x 6: pass 111 (0.44 + 0.3) x 6 = 4.44 m2, pass 333
  // (0.484 + 0.3) x 6 = 4.704 m2.
  beam_input in;
  in.spans = {span_input{.l = "6", .h = "0.22"}};
  write_beam_files(in);
  std::unique_ptr<beam_program> pass;
  // The first pass is a fresh start, the next two are restarts. Each gets a new beam_program, so
  // nothing can carry over in that object.
  for (const bool restarted : {false, true, true}) {
    pass = std::make_unique<beam_program>();
    run_beam_pass(*pass, restarted);
    install_error_handler(recording_handler);
  }
  // The ruler is part of the searched text, so the hint must stand directly below it.
  const std::string hint =
      ruler_66 + "\r\nHinweis Feld  1 fuer Durchbiegungsbeschraenkung" + " erf.min H= 0.23 m\r\n";
  // The two passes without a hint are searched for its bare beginning, so that a hint with another
  // depth would be found too.
  EXPECT_EQ(read_bytes("ergebnis.003").find("Hinweis Feld"), std::string::npos);
  EXPECT_NE(read_bytes("TQ-DLT.222").find(hint), std::string::npos);
  EXPECT_EQ(read_bytes("TQ-DLT.333").find("Hinweis Feld"), std::string::npos);
  const std::vector<std::string> record = split_crlf_lines(read_bytes("TQ-DLT.bkb"));
  // Stops the test before the fixed indices below could run past the end.
  ASSERT_EQ(record.size(), 12u);
  EXPECT_EQ(record[4], " 4.44 ");
  // The mark replaces the real area, which would be (0.396 + 0.3) x 6 = 4.176 m2. The formwork
  // entries of the three passes lie three lines apart.
  EXPECT_EQ(record[7], " 99999 ");
  EXPECT_EQ(record[10], " 4.704 ");
  EXPECT_TRUE(recorded_errors().empty());
}

}  // namespace
