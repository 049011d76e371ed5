// The input file "kv_dlt.inp": how many lines a beam takes, the point-load
// sum, the depth scaling of the passes, the 12 m rule and the working
// material set.
#include "beam_input.h"

#include <gtest/gtest.h>

#include <tuple>

#include "beam_set_up.h"
#include "beam_test_support.h"
#include "material_file.h"
#include "project_file.h"

namespace {

class beam_input_file : public beam_in_temporary_folder {
 protected:
  // Reads "kv_dlt.inp" as a pass does: the project file first (blank_pad
  // for the head), the set-up, then the input.
  beam_program& read(const std::vector<std::string>& lines) {
    write_lines("projekt.dat", project_lines);
    write_lines("kv_dlt.inp", lines);
    read_project_file(program_.project, program_.lines);
    set_up_beam_pass(program_);
    read_beam_input(program_);
    return program_;
  }

  beam_program program_;
};

TEST_F(beam_input_file, two_spans_take_63_lines_and_no_more) {
  beam_input in;
  in.spans = {span_input{.l = "5",
                         .b_og = "1.2",
                         .h_og = "0.18",
                         .b = "0.3",
                         .h = "0.6",
                         .g_add = "2",
                         .q_add = "3",
                         .g_point = "10",
                         .q_point = "5",
                         .x_point = "2.5"},
              span_input{.l = "7.5"}};
  std::vector<std::string> lines = beam_input_lines(in);
  ASSERT_EQ(lines.size(), 63u);  // 23 + 20 x 2
  lines.push_back("a 64th line that no step reads");
  const beam_program& p = read(lines);
  EXPECT_TRUE(recorded_errors().empty());
  const beam_model& m = p.model;
  EXPECT_EQ(m.beam_spans, 2.0f);
  EXPECT_EQ(m.trans_f, 1.25f);
  EXPECT_EQ(m.trans_q2, 1.0f);
  EXPECT_EQ(m.span_b_og[1], 1.2f);
  EXPECT_EQ(m.span_h_og[1], 0.18f);
  EXPECT_EQ(m.span_q_add[1], 3.0f);
  EXPECT_EQ(m.span_x_point[1], 2.5f);
  EXPECT_EQ(m.span_l[2], 7.5f);
  EXPECT_EQ(p.head.position_number, "Pos. 4" + blanks(14));
  EXPECT_EQ(p.beam.beam_has_point_loads, 15.0f);

  // The line after the last span is read by no step: it is named as a line
  // too many, the one fault gathered.
  ASSERT_EQ(p.faults.found.size(), 1u);
  EXPECT_EQ(p.faults.found[0].line_number, 64);
  EXPECT_EQ(fault_text(p.faults.found[0]),
            "Zeile 64: die Datei geht weiter, das Programm liest nur bis Zeile 63 - eine Zeile zu "
            "viel eingefuegt? Die Zeile lautet \"a 64th line that no step reads\".");

  // One line short: the last value of span 2 is missing, and that line is
  // the one fault gathered, naming the count that asks for the span.
  lines.resize(62);
  program_ = beam_program{};
  const std::vector<input_fault>& found = read(lines).faults.found;
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].file_name, "kv_dlt.inp");
  EXPECT_EQ(fault_text(found[0]),
            "Zeile 63 (x [m]) fehlt: die Datei endet nach Zeile 62, Zeile 7 verlangt 2 Felder");
}

TEST_F(beam_input_file, a_span_count_outside_1_to_10_reads_no_span) {
  for (const char* count : {"0", "11", "2.5", "-1"}) {
    beam_input in;
    in.spans = {span_input{}, span_input{}};
    in.span_count = count;
    program_ = beam_program{};
    const beam_program& p = read(beam_input_lines(in));
    EXPECT_EQ(p.model.span_l[1], 0.0f) << count;
    EXPECT_TRUE(recorded_errors().empty()) << count << ": no error-9 screens";
    EXPECT_TRUE(p.faults.found.empty()) << count << ": refused as a value, not as a line";
  }
}

TEST_F(beam_input_file, the_lines_after_a_count_that_reads_no_span_are_still_checked) {
  // A mistyped count reads 0, so no span is read; the spans after it are
  // checked, each value line below its label: one refusal names them all.
  const std::string comma_count =
      "Zeile 7 (Anzahl der Felder): \"3,0\" ist keine Zahl - Dezimalpunkt verwenden, nur "
      "die Zahl in die Zeile";
  const std::string comma_length =
      "Zeile 25 (L [m]): \"5,00\" ist keine Zahl - Dezimalpunkt verwenden, nur die Zahl in "
      "die Zeile";
  beam_input in;
  in.spans = {span_input{}, span_input{}};
  for (const auto& [count, span_1_length, messages] :
       std::vector<std::tuple<std::string, std::string, std::vector<std::string>>>{
           {"3,0", "6", {comma_count}},
           {"3,0", "5,00", {comma_count, comma_length}},
           // A count that reads as a number but gives no span: the lines
           // after it are checked the same way.
           {"2.5", "5,00", {comma_length}},
           {"11", "5,00", {comma_length}},
       }) {
    SCOPED_TRACE(count + " / " + span_1_length);
    in.span_count = count;
    in.spans[0].l = span_1_length;
    program_ = beam_program{};
    const beam_program& p = read(beam_input_lines(in));
    EXPECT_EQ(p.model.span_l[1], 0.0f) << "no span is read";
    std::vector<std::string> found;
    for (const input_fault& fault : p.faults.found) found.push_back(fault_text(fault));
    EXPECT_EQ(found, messages);
  }
  // A lone line after the last pair would be the label of a span the file
  // does not hold in full: it is not judged.
  in.span_count = "3,0";
  in.spans[0].l = "6";
  std::vector<std::string> lines = beam_input_lines(in);
  lines.push_back("Feld 3: Stuetzweite L [m]:");
  program_ = beam_program{};
  const std::vector<input_fault>& found = read(lines).faults.found;
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(fault_text(found[0]), comma_count);
}

// Only the spans the file holds in full are checked, at most ten: a refusal
// after a refused count stays a few screens whatever follows, and lines at
// the end that make no whole span (an empty last line) are no fault.
TEST_F(beam_input_file, after_a_count_that_reads_no_span_only_whole_spans_are_checked) {
  const auto length_fault = [](int line) {
    return "Zeile " + std::to_string(line) +
           " (L [m]): \"5,00\" ist keine Zahl - Dezimalpunkt verwenden, nur die Zahl in die "
           "Zeile";
  };
  struct span_case {
    const char* what;
    std::size_t spans;                  // in the file
    std::vector<std::size_t> mistyped;  // spans (from 1) whose length is "5,00"
    std::vector<std::string> tail;      // lines after the last span
    std::vector<std::string> messages;
  };
  const std::vector<span_case> cases = {
      // Span 10's length stands on line 23 + 9 x 20 + 2 = 205, span 11's on
      // 225: the eleventh span is not read.
      {"eleven spans", 11, {10, 11}, {}, {length_fault(205)}},
      {"an empty last line", 2, {2}, {""}, {length_fault(45)}},
      {"a span cut short",
       2,
       {1},
       {"Feld 3: Stuetzweite L [m]:", "5,00", "B OG"},
       {length_fault(25)}},
  };
  for (const span_case& c : cases) {
    SCOPED_TRACE(c.what);
    beam_input in;
    in.spans.resize(c.spans);
    for (const std::size_t i : c.mistyped) in.spans[i - 1].l = "5,00";
    in.span_count = "0";
    std::vector<std::string> lines = beam_input_lines(in);
    lines.insert(lines.end(), c.tail.begin(), c.tail.end());
    program_ = beam_program{};
    const beam_program& p = read(lines);
    std::vector<std::string> found;
    for (const input_fault& fault : p.faults.found) found.push_back(fault_text(fault));
    EXPECT_EQ(found, c.messages);
  }
}

TEST_F(beam_input_file, point_loads_add_their_magnitudes) {
  struct point_case {
    std::vector<span_input> spans;
    float sum;
  };
  const std::vector<point_case> cases = {
      // |-5| + |3| = 8 over two spans.
      {{span_input{.g_point = "-5"}, span_input{.q_point = "3"}}, 8.0f},
      // G 4 and Q -4 on one span cancel in a load but not in the sum: 8.
      {{span_input{.g_point = "4", .q_point = "-4"}}, 8.0f},
      {{span_input{}, span_input{}}, 0.0f},
  };
  for (const point_case& c : cases) {
    beam_input in;
    in.spans = c.spans;
    program_ = beam_program{};
    EXPECT_EQ(read(beam_input_lines(in)).beam.beam_has_point_loads, c.sum);
  }
}

TEST(beam_depth_scaling, only_the_total_depth_follows_the_pass) {
  struct scaling_case {
    float pass;
    float depth;
  };
  // 0.50 m x 0.9 = 0.45 m, x 1.1 = 0.55 m, each rounded once to 32 bits.
  for (const scaling_case& c :
       {scaling_case{111, 0.5f}, scaling_case{222, 0.45f}, scaling_case{333, 0.55f}}) {
    beam_model m;
    m.beam_spans = 2;
    for (int i = 1; i <= 2; ++i) {
      m.span_h[i] = 0.5f;
      m.span_h_og[i] = 0.2f;
      m.span_b[i] = 0.3f;
      m.span_l[i] = 6.0f;
    }
    span_array entered{};
    scale_depths_for_pass(m, c.pass, entered);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(entered[i], 0.5f) << c.pass;
      EXPECT_EQ(m.span_h[i], c.depth) << c.pass;
      EXPECT_EQ(m.span_h_og[i], 0.2f) << c.pass;
      EXPECT_EQ(m.span_b[i], 0.3f) << c.pass;
      EXPECT_EQ(m.span_l[i], 6.0f) << c.pass;
    }
    EXPECT_EQ(m.span_h[3], 0.0f);
  }
}

TEST(beam_span_length_rule, only_a_span_above_12_m_lifts_the_factor) {
  struct length_case {
    std::vector<float> lengths;
    float factor;
  };
  const std::vector<length_case> cases = {
      {{12.0f}, 0.9f},
      {{12.01f}, 1.0f},
      {{6.0f, 12.0f, 6.0f}, 0.9f},
      {{12.01f, 5.0f, 4.0f}, 1.0f},  // a long first span: shorter ones never lower it
      {{4.0f, 5.0f, 12.01f}, 1.0f},
  };
  for (const length_case& c : cases) {
    beam_program p;
    set_up_beam_pass(p);
    p.model.beam_spans = static_cast<float>(c.lengths.size());
    for (std::size_t i = 0; i < c.lengths.size(); ++i) p.model.span_l[i + 1] = c.lengths[i];
    apply_span_length_rule(p.model, p.beam);
    EXPECT_EQ(p.beam.ms_reduction, c.factor) << c.lengths.front();
  }
}

TEST_F(beam_input_file, the_working_set_follows_the_standard) {
  // DIN 1045-88 with steel key 420: betaS is the key, the concrete values
  // stay those of B25 (betaR 17.5 MN/m2, E 3.0e7 kN/m2; DIN 1045, Tab. 12).
  write_lines("material.dat", material_lines(false, "420"));
  read_material_file(program_.materials, program_.lines, program_.faults, concrete_and_rebar_keys);
  select_working_material_set(program_.materials, program_.working);
  EXPECT_EQ(program_.working.beta_s, 420.0f);
  EXPECT_EQ(program_.working.beta_r, 17.5f);
  EXPECT_EQ(program_.working.e_modulus, 30000000.0f);

  // DIN 1045-1 with steel key 502 (BSt 500M(A), fyk 500): betaS 500 and the
  // C 30/37 values over the DIN 1045-88 names (Ecm 33 000 MN/m2).
  beam_program p;
  write_lines("material.dat", material_lines(true, "500", "502"));
  read_material_file(p.materials, p.lines, p.faults, concrete_and_rebar_keys);
  select_working_material_set(p.materials, p.working);
  const material_selection& m = p.materials;
  EXPECT_EQ(p.working.beta_s, 500.0f);
  EXPECT_EQ(p.working.e_modulus, 33000000.0f);
  EXPECT_EQ(p.working.beta_r, m.beta_r_c);
  EXPECT_EQ(p.working.g_modulus, m.g_modulus_c);
  const std::vector<float> limits = {p.working.tau_012,  p.working.tau_02,   p.working.tau_03,
                                     p.working.tau_011a, p.working.tau_011b, p.working.tau_02_slab};
  EXPECT_EQ(limits, (std::vector<float>{m.tau_012_c, m.tau_02_c, m.tau_03_c, m.tau_011a_c,
                                        m.tau_011b_c, m.tau_02_slab_c}));
  EXPECT_NE(p.working.beta_r, m.beta_r);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(program_.faults.found.empty());
  EXPECT_TRUE(p.faults.found.empty());
}

}  // namespace
