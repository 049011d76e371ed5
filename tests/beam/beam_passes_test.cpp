// The three passes and the work files between them: what each pass leaves
// in "tq-dlt.123", "TQ-DLT.shw" and "TQ-DLT.bkb", the listings of the
// passes, and the precast pieces.
#include "beam_passes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "beam_test_support.h"
#include "number_text.h"
#include "price_comparison.h"
#include "work_files.h"

namespace {

// Three spans of 4, 5 and 6 m (15 m), web 0.30 x 0.50 m, hinged ends.
// Concrete = 0.30 h x 15, formwork = (2 h + 0.30) x 15:
//   pass 111, h 0.50: 0.150 x 15 = 2.25 m3,  1.30 x 15 = 19.5 m2
//   pass 222, h 0.45: 0.135 x 15 = 2.025 m3, 1.20 x 15 = 18 m2
//   pass 333, h 0.55: 0.165 x 15 = 2.475 m3, 1.40 x 15 = 21 m2
// The steel mass of each pass and the governing values are those its
// report settles (the listing tests work them by hand); the 6 m end span has
// the largest span moment and so the largest span steel.
beam_input three_span_beam() {
  beam_input in;
  in.spans = {span_input{.l = "4"}, span_input{.l = "5"}, span_input{.l = "6"}};
  return in;
}

class beam_passes : public beam_in_temporary_folder {
 protected:
  // One pass on a fresh state, as the main routine runs it.
  pass_end run_pass(bool restarted) {
    pass_ = std::make_unique<beam_program>();
    const pass_end end = run_beam_pass(*pass_, restarted);
    install_error_handler(recording_handler);
    return end;
  }
  static std::vector<std::string> lines_of(const std::string& name) {
    return split_crlf_lines(read_bytes(name));
  }

  // "TQ-DLT.shw" as pass 111 leaves it: the governing values of its report,
  // then the spans of the girders. The 6 m end span has the largest moment,
  // the largest M x L and the largest length as well as the most steel, so
  // its moment and length stand again.
  std::vector<std::string> governing_record() const {
    const beam_values& b = pass_->beam;
    const std::string m_span = number_item(b.m_span_gov);
    return {number_item(b.m_support_gov),
            m_span,
            " 6 ",
            number_item(b.v_gov),
            " 15 ",
            m_span,
            m_span,
            " 6 ",
            " 6 "};
  }

  std::unique_ptr<beam_program> pass_;
};

const std::string report_start = "\r\n\r\nD U R C H L A U F T R A E G E R      DIN 1045-88\r\n";

bool starts_with(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

TEST_F(beam_passes, each_pass_hands_its_quantities_on_through_the_work_files) {
  write_beam_files(three_span_beam());
  const long reported_before = runtime_errors().reported_count;

  ASSERT_EQ(run_pass(false), pass_end::restart);
  EXPECT_EQ(read_bytes("tq-dlt.123"), " 222 \r\n");  // seven bytes
  EXPECT_EQ(pass_->beam.l_span_gov, 6.0f);
  EXPECT_GT(pass_->beam.v_gov, 0);
  EXPECT_EQ(lines_of("TQ-DLT.shw"), governing_record());
  const std::string steel_1 = number_item(pass_->beam.beam_rebar_kg);
  EXPECT_EQ(lines_of("TQ-DLT.bkb"),
            (std::vector<std::string>{" 0 ", " 15 ", " 2.25 ", steel_1, " 19.5 "}));
  // The listing of pass 111: its first line, then the report, no footer.
  const std::string listing_111 = read_bytes("ergebnis.003");
  EXPECT_TRUE(starts_with(listing_111, " \r\n" + report_start));
  EXPECT_EQ(listing_111.find(project_line_7), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists("ergebnis.001"));

  ASSERT_EQ(run_pass(true), pass_end::restart);
  EXPECT_EQ(pass_->beam.dlt_pass, 333.0f);
  EXPECT_EQ(read_bytes("tq-dlt.123"), " 333 \r\n");
  const std::string steel_2 = number_item(pass_->beam.beam_rebar_kg);
  EXPECT_NE(steel_2, steel_1) << "each pass its own steel";
  EXPECT_EQ(lines_of("TQ-DLT.bkb"),
            (std::vector<std::string>{" 0 ", " 15 ", " 2.25 ", steel_1, " 19.5 ", " 2.025 ",
                                      steel_2, " 18 "}));
  EXPECT_TRUE(starts_with(read_bytes("TQ-DLT.222"), report_start));  // no first line " "

  ASSERT_EQ(run_pass(true), pass_end::final_sequence);
  EXPECT_EQ(pass_->beam.dlt_pass, 333.0f);
  EXPECT_EQ(pass_->model.span_h[1], 0.55f);
  const std::string steel_3 = number_item(pass_->beam.beam_rebar_kg);
  EXPECT_EQ(lines_of("TQ-DLT.bkb"),
            (std::vector<std::string>{" 3 ", " 15 ", " 2.25 ", steel_1, " 19.5 ", " 2.025 ",
                                      steel_2, " 18 ", " 2.475 ", steel_3, " 21 ", " 3 "}));
  EXPECT_TRUE(starts_with(read_bytes("TQ-DLT.333"), report_start));
  // Passes 222 and 333 leave the result files of pass 111 as they were.
  EXPECT_EQ(read_bytes("ergebnis.003"), listing_111);
  // The final sequence works on the values read back, not on its own.
  EXPECT_EQ(pass_->beam.formwork_m2_p1, 19.5f);
  EXPECT_EQ(pass_->beam.concrete_m3_p2, 2.025f);
  EXPECT_EQ(runtime_errors().reported_count, reported_before);
}

TEST_F(beam_passes, a_fresh_start_never_reads_old_work_files) {
  write_beam_files(three_span_beam());
  // Left by an aborted run: pass 333 and a record of other quantities.
  write_bytes("tq-dlt.123", " 333 \r\n");
  write_lines("TQ-DLT.bkb", {" 7 ", " 99 ", " 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 "});
  write_lines("TQ-DLT.shw", {" 1 ", " 2 ", " 3 ", " 4 ", " 5 "});
  ASSERT_EQ(run_pass(false), pass_end::restart);
  EXPECT_EQ(read_bytes("tq-dlt.123"), " 222 \r\n");
  EXPECT_EQ(lines_of("TQ-DLT.bkb"),
            (std::vector<std::string>{" 0 ", " 15 ", " 2.25 ",
                                      number_item(pass_->beam.beam_rebar_kg), " 19.5 "}));
  EXPECT_EQ(lines_of("TQ-DLT.shw"), governing_record());
}

TEST_F(beam_passes, a_pass_with_a_depth_hint_carries_the_marker_area) {
  // What the report head sets for a too shallow span travels as it is.
  write_beam_files(three_span_beam());
  beam_program p;
  p.beam.dlt_pass = 111;
  p.model.beam_formwork_m2 = deflection_marker_area;
  p.model.beam_length_total = 15;
  finish_pass(p);
  EXPECT_EQ(lines_of("TQ-DLT.bkb")[4], " 99999 ");
}

TEST_F(beam_passes, a_material_file_spoilt_after_pass_111_ends_the_run_where_it_is_read) {
  // Passes 222 and 333 and the price comparison read "material.dat" again;
  // a faulty line there is refused at once, not designed or priced with the
  // default grades.
  write_beam_files(three_span_beam());
  std::vector<std::string> materials = material_lines(false);
  materials[4] = "25,0";
  write_lines("material.dat", materials);
  write_bytes("tq-dlt.123", " 222 \r\n");
  const std::vector<std::pair<const char*, void (*)(beam_program&)>> readers = {
      {"a later pass", [](beam_program& p) { begin_pass_or_refuse(p, true); }},
      {"the price comparison", [](beam_program& p) { concrete_cost_comparison_or_refuse(p); }},
  };
  for (const auto& [what, reader] : readers) {
    SCOPED_TRACE(what);
    EXPECT_EXIT(
        {
          refusal_screen_on_standard_error();
          beam_program p;
          reader(p);
        },
        ::testing::ExitedWithCode(2),
        screen_pattern("Eingabe-Fehler in material.dat") + ".*" +
            screen_pattern("Zeile 5 (Beton B): \"25,0\" ist keine Zahl"));
  }
}

using beam_work_files = beam_in_temporary_folder;

TEST_F(beam_work_files, values_come_back_rounded_to_seven_digits) {
  beam_program written;
  written.beam.concrete_m3_p1 = 1.23456789f;
  written.model.beam_length_total = 15;
  written.beam.m_span_gov = 123.456789f;
  written.beam.alt_spans = {.m_span_largest = 234.567891f,
                            .m_span_deflection = 98.7654321f,
                            .l_span_deflection = 7.25f,
                            .l_span_longest = 9.5f};
  write_pass_record(written, record_after_pass_111);
  write_governing_values(written);
  EXPECT_EQ(split_crlf_lines(read_bytes("TQ-DLT.bkb"))[2], " 1.234568 ");
  EXPECT_EQ(split_crlf_lines(read_bytes("TQ-DLT.shw")),
            (std::vector<std::string>{" 0 ", " 123.4568 ", " 0 ", " 0 ", " 15 ", " 234.5679 ",
                                      " 98.76543 ", " 7.25 ", " 9.5 "}));

  beam_program read_back;
  read_pass_record(read_back, record_after_pass_111);
  read_governing_values(read_back);
  EXPECT_EQ(read_back.beam.concrete_m3_p1, 1.234568f);
  EXPECT_EQ(read_back.beam.m_span_gov, 123.4568f);
  EXPECT_EQ(read_back.beam.alt_spans.m_span_largest, 234.5679f);
  EXPECT_EQ(read_back.beam.alt_spans.m_span_deflection, 98.76543f);
  EXPECT_EQ(read_back.beam.alt_spans.l_span_deflection, 7.25f);
  EXPECT_EQ(read_back.beam.alt_spans.l_span_longest, 9.5f);
  EXPECT_EQ(read_back.model.beam_length_total, 15.0f);
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(beam_work_files, the_13_number_form_carries_the_in_situ_price) {
  beam_program written;
  written.beam.precast_pieces = 2;
  written.model.beam_spans = 3;
  written.beam.price_insitu_total = 12345.5f;
  write_pass_record(written, record_with_price);
  const std::vector<std::string> lines = split_crlf_lines(read_bytes("TQ-DLT.bkb"));
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[11], " 3 ");
  EXPECT_EQ(lines[12], " 12345.5 ");
  beam_program read_back;
  read_pass_record(read_back, record_with_price);
  EXPECT_EQ(read_back.beam.precast_pieces, 2.0f);
  EXPECT_EQ(read_back.model.beam_spans, 3.0f);
  EXPECT_EQ(read_back.beam.price_insitu_total, 12345.5f);
}

TEST_F(beam_work_files, a_missing_record_leaves_every_value_as_it_was) {
  beam_program p;
  p.model.beam_length_total = 15;  // the pass's own value
  read_pass_record(p, record_after_pass_111);
  // The opening (53) and each of the five reads (52) are reported.
  EXPECT_EQ(recorded_errors(), (std::vector<int>{53, 52, 52, 52, 52, 52}));
  EXPECT_EQ(p.model.beam_length_total, 15.0f);
  EXPECT_EQ(p.beam.precast_pieces, 0.0f);
}

TEST(beam_precast_pieces, one_per_span_less_the_cantilevers_at_least_one) {
  struct pieces_case {
    float spans, start, end, pieces;
  };
  for (const pieces_case& c :
       {pieces_case{3, 1, 1, 3}, pieces_case{3, 0, 1, 2}, pieces_case{3, 0, 0, 1},
        pieces_case{1, 0, 0, 1}, pieces_case{2, 2, 0, 1}}) {
    beam_model m;
    m.beam_spans = c.spans;
    m.beam_support_start = c.start;
    m.beam_support_end = c.end;
    EXPECT_EQ(precast_pieces(m), c.pieces) << c.spans << " " << c.start << " " << c.end;
  }
}

}  // namespace
