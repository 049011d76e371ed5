// Deflection and camber of the governing span: the three states rounded
// down to whole millimetres, the camber rule and the end rotation.
#include <gtest/gtest.h>

#include "beam_report_test_support.h"
#include "deflection_block.h"

namespace {

class beam_deflection : public beam_report_block {
 protected:
  // Span 1 of 6 m, web 0.30 x 0.60 m (I = 0.0054 m4), governing with the
  // moment M (kNm) and the span steel As (cm2); E = 30 000 000 kN/m2.
  void governing(float m, float as) {
    prepare({6});
    materials();
    p_.beam.span_gov_index = 1;
    p_.beam.m_span_gov = m;
    p_.beam.as_span_gov = as;
  }
};

// Hand values with f = 5/48 M 36 / (30e6 x 0.0054) = M x 2.3148e-5 m,
// n = 210 / 30 = 7, rho = As x 1.25 / (30 x 55), base = 100 f / (n rho),
// II max = 1.9 base, II end = 9 (0.37 base + 37e-6 x 600^2 / 60) with the
// shrinkage term 0.222 cm, camber (3 I + 2 II max + II end) / 6 x 1.1, all
// rounded down; a camber only when I > 5 and camber > 10.
struct deflection_case {
  const char* what;
  float m, as;
  float state1, state2_max, state2_end, camber, divisor;
  std::vector<std::string> lines;  // between the rulers
};

const std::vector<deflection_case> deflection_cases = {
    // M = 0: I and II max 0; II end 9 x 0.222 = 1.998 -> 1; camber 0.
    {"no moment",
     0,
     5,
     0,
     0,
     1,
     0,
     1,
     {"DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 0  / 0  / 1 mm",
      "Auflager Verdrehung = 0.000rad"}},
    // A moment below 0.005 kNm is float noise and counts as 0: with a
    // steel ratio near 0 (As 1e-6) the formula would divide by it; the
    // zero path gives 0 / 0 / 1 as above. 0.005 as a 32-bit value is
    // 0.00499999989, below the limit (and printed 0.00).
    {"a moment of 0.005 kNm counts as 0",
     0.005f,
     1e-6f,
     0,
     0,
     1,
     0,
     1,
     {"DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 0  / 0  / 1 mm",
      "Auflager Verdrehung = 0.000rad"}},
    // M = 0.0051 kNm (printed 0.01) is a moment: f = 1.18056e-7 m (state I
    // 0), rho = 1e-6 x 1.25 / 1650 = 7.5758e-10, base = 1.18056e-5 / (7 x
    // 7.5758e-10) = 2226.19 cm: II max 10 x 0.19 x 2226.19 = 4229.8 -> 4229;
    // II end 9 x (0.37 x 2226.19 + 0.222) = 7415.2 -> 7415; camber (8458 +
    // 7415) / 6 x 1.1 = 2910.05 -> 2910, no line with state I 0.
    {"a moment of 0.0051 kNm takes the formula",
     0.0051f,
     1e-6f,
     0,
     4229,
     7415,
     2910,
     1,
     {"DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 0  / 4229  / 7415 mm",
      "Auflager Verdrehung = 0.000rad"}},
    // M = 215.56: 1000 f = 4.9898 -> 4 (rounded down, not to 5);
    // rho = 20 x 1.25 / 1650 = 0.015152, base = 0.49898 / 0.10606 = 4.7047:
    // II max 8.94 -> 8, II end 9 x 1.9627 = 17.66 -> 17; camber 8.07 -> 8;
    // rotation tan(0.004 / 3) = 0.00133.
    {"4.99 mm prints 4",
     215.56f,
     20,
     4,
     8,
     17,
     8,
     1,
     {"DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 4  / 8  / 17 mm",
      "Auflager Verdrehung = 0.001rad"}},
    // M = 230: 1000 f = 5.324 -> 5; As 12: base = 0.53241 / (7 x 0.0090909)
    // = 8.3664: II max 15, II end 9 x 3.3176 = 29.86 -> 29; camber
    // (15 + 30 + 29) / 6 x 1.1 = 13.57 -> 13, but state I 5 is not above 5.
    {"state I of exactly 5 mm",
     230,
     12,
     5,
     15,
     29,
     13,
     1,
     {"DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 5  / 15  / 29 mm",
      "Auflager Verdrehung = 0.002rad"}},
    // M = 270: 1000 f = 6.25 -> 6; As 22: base = 0.625 / (7 x 0.016667) =
    // 5.3571: II max 10.18 -> 10, II end 9 x 2.2041 = 19.8 -> 19; camber
    // (18 + 20 + 19) / 6 x 1.1 = 10.45 -> 10, not above 10.
    {"camber of exactly 10 mm",
     270,
     22,
     6,
     10,
     19,
     10,
     1,
     {"DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 6  / 10  / 19 mm",
      "Auflager Verdrehung = 0.002rad"}},
    // As 20: base = 0.625 / (7 x 0.015152) = 5.8929: II max 11.2 -> 11,
    // II end 9 x 2.4024 = 21.6 -> 21; camber (18 + 22 + 21) / 6 x 1.1 =
    // 11.18 -> 11: recommended, and the rotation tan(0.006 / 3) = 0.002 is
    // halved; the rotation follows on the camber's line.
    {"state I of 6 mm and a camber of 11 mm",
     270,
     20,
     6,
     11,
     21,
     11,
     2,
     {"DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 6  / 11  / 21 mm",
      "Empfohlen UEBERHOEHUNG = 11 mm -> Auflager Verdrehung = 0.001rad"}},
};

TEST_F(beam_deflection, states_camber_and_rotation) {
  for (const deflection_case& c : deflection_cases) {
    SCOPED_TRACE(c.what);
    governing(c.m, c.as);
    const deflection_estimate d = estimate_deflection(p_);
    EXPECT_EQ(d.deflection_state1, c.state1);
    EXPECT_EQ(d.deflection_state2_max, c.state2_max);
    EXPECT_EQ(d.deflection_state2_end, c.state2_end);
    EXPECT_EQ(d.camber_recommended, c.camber);
    EXPECT_EQ(d.rotation_divisor, c.divisor);
    std::vector<std::string> lines = {ruler_66};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    lines.push_back(ruler_66);
    lines.push_back("");
    p_.texts.ruler_66 = ruler_66;
    EXPECT_EQ(written([this] { write_deflection_block(p_); }), crlf_lines(lines));
  }
}

TEST_F(beam_deflection, the_din_1045_1_modulus_enters_both_states) {
  // Under DIN 1045-1 the working set holds Ecm = 33 000 000 kN/m2:
  // f = 5/48 x 270 x 36 / (33e6 x 0.0054) = 0.0056818 m -> 5 mm (6 with the
  // 30e6 of the other standard), n = 210 / 33 = 6.3636 (7).
  governing(270, 20);
  material_selection m;
  m.norm_code = norm_din_1045_1;
  m.e_modulus = 30000000;
  m.e_cm = 33000000;
  take_active_material_values(m, p_.working);
  const deflection_estimate d = estimate_deflection(p_);
  EXPECT_EQ(d.deflection_state1, 5.0f);
  EXPECT_FLOAT_EQ(d.deflection_state1_cm, 0.5681817f);
  EXPECT_FLOAT_EQ(d.modular_ratio, 6.3636365f);
}

// A cantilever of 6 m, web 0.30 x 0.60 m, E 30e6, held by a support with
// the characteristic moments -150 (max) and -200 kNm (min) and the top
// steel As = 20 cm2; the span moment and span steel (0.5 kNm, 2 cm2) must
// not enter. By hand: f = 200 x 36 / (4 x 30e6 x 0.0054) = 0.011111 m ->
// 11 mm; rho = 20 x 1.25 / 1650 = 0.015152, base = 1.11111 / (7 x
// 0.015152) = 10.476 cm: II max 19.9 -> 19, II end 9 x (3.8762 + 0.222) =
// 36.88 -> 36; camber (33 + 38 + 36) / 6 x 1.1 = 19.6 -> 19, recommended;
// rotation tan(0.011 / 3) = 0.003667, halved 0.00183.
const std::vector<std::string> cantilever_lines = {
    ruler_66, "DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 11  / 19  / 36 mm",
    "Empfohlen UEBERHOEHUNG = 19 mm -> Auflager Verdrehung = 0.002rad", ruler_66, ""};

TEST_F(beam_deflection, a_single_cantilever_takes_the_moment_and_top_steel_of_its_fixed_support) {
  struct support_case {
    const char* what;
    float start, end;
    int root;  // the fixed support
  };
  const std::vector<support_case> cases = {
      {"fixed start, free end", support_fixed, support_free_end, 1},
      {"free start, fixed end", support_free_end, support_fixed, 2},
  };
  for (const support_case& c : cases) {
    SCOPED_TRACE(c.what);
    governing(0.5f, 2);
    p_.model.beam_support_start = c.start;
    p_.model.beam_support_end = c.end;
    p_.result.sup_m_max[c.root] = -150;
    p_.result.sup_m_min[c.root] = -200;
    p_.beam.as_support[c.root] = 20;
    p_.texts.ruler_66 = ruler_66;
    const deflection_estimate d = estimate_deflection(p_);
    EXPECT_EQ(d.deflection_state1, 11.0f);
    EXPECT_EQ(d.deflection_state2_max, 19.0f);
    EXPECT_EQ(d.deflection_state2_end, 36.0f);
    EXPECT_EQ(d.camber_recommended, 19.0f);
    EXPECT_EQ(written([this] { write_deflection_block(p_); }), crlf_lines(cantilever_lines));
  }
}

TEST_F(beam_deflection, cantilever_ends_of_several_spans_are_named_whatever_span_governs) {
  // Spans 6 / 6 / 6 m with support moments of -200 kNm at supports 2 and 3
  // and 20 cm2 of top steel there; the span steel 12 cm2 and M = 230 kNm
  // of the "state I of exactly 5 mm" case.
  struct ends_case {
    const char* what;
    float start, end, governing;
    std::vector<std::string> lines;  // between the rulers
  };
  const std::string inner = "DURCHBIEGUNG Feld 2 Zustand: I max.II End.II = 5  / 15  / 29 mm";
  const std::string rotation = "Auflager Verdrehung = 0.002rad";
  const std::string note_1 = "Kragarm Feld 1: Durchbiegung gesondert nachweisen";
  const std::string note_3 = "Kragarm Feld 3: Durchbiegung gesondert nachweisen";
  const std::vector<ends_case> cases = {
      {"hinged ends: no note", support_hinged, support_hinged, 2, {inner, rotation}},
      {"free start", support_free_end, support_hinged, 2, {inner, rotation, note_1}},
      {"both ends free", support_free_end, support_free_end, 2, {inner, rotation, note_1, note_3}},
      // A governing cantilever takes the moment and top steel of its
      // support (the single cantilever's 11 / 19 / 36 above), never its
      // span values, and keeps its note.
      {"a governing cantilever",
       support_hinged,
       support_free_end,
       3,
       {"DURCHBIEGUNG Feld 3 Zustand: I max.II End.II = 11  / 19  / 36 mm",
        "Empfohlen UEBERHOEHUNG = 19 mm -> Auflager Verdrehung = 0.002rad", note_3}},
  };
  for (const ends_case& c : cases) {
    SCOPED_TRACE(c.what);
    prepare({6, 6, 6});
    materials();
    p_.model.beam_support_start = c.start;
    p_.model.beam_support_end = c.end;
    for (const int support : {2, 3}) {
      p_.result.sup_m_min[support] = -200;
      p_.beam.as_support[support] = 20;
    }
    p_.beam.span_gov_index = c.governing;
    p_.beam.m_span_gov = 230;
    p_.beam.as_span_gov = 12;
    p_.texts.ruler_66 = ruler_66;
    std::vector<std::string> lines = {ruler_66};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    lines.push_back(ruler_66);
    lines.push_back("");
    EXPECT_EQ(written([this] { write_deflection_block(p_); }), crlf_lines(lines));
  }
}

TEST_F(beam_deflection, an_end_cantilever_takes_its_point_load_on_a_fixed_root_and_keeps_its_note) {
  // Spans 6 / 6 / 6 m, a free end, span 3 governing with its self weight
  // 0.18 x 25 = 4.5 kN/m and G = 20 kN at its tip (x = 6 from its start,
  // support 3, which holds it): M = 4.5 x 36 / 2 + 20 x 6 = 201 kNm, As 20
  // cm2 there. EI = 162 000 kNm2, the rotation of support 3 left out: line
  // load 81 x 36 / (4 EI) = 4.5 mm, tip load 20 x 216 / (3 EI) = 8.889 mm,
  // 13.389 -> 13 (the moment alone gave 201 x 36 / (4 EI) = 11.17 -> 11).
  // base = 1.33889 / (7 x 0.015152) = 12.624: II max 23.98 -> 23, II end
  // 9 x (4.6708 + 0.222) = 44.03 -> 44; camber (39 + 46 + 44) / 6 x 1.1 =
  // 23.65 -> 23; rotation tan(0.013 / 3) / 2 = 0.00217.
  prepare({6, 6, 6});
  materials();
  p_.model.beam_support_end = support_free_end;
  p_.model.span_g_point[3] = 20;
  p_.model.span_x_point[3] = 6;
  p_.result.sup_m_min[3] = -201;
  p_.beam.as_support[3] = 20;
  p_.beam.span_gov_index = 3;
  p_.texts.ruler_66 = ruler_66;
  EXPECT_EQ(
      written([this] { write_deflection_block(p_); }),
      crlf_lines({ruler_66, "DURCHBIEGUNG Feld 3 Zustand: I max.II End.II = 13  / 23  / 44 mm",
                  "Empfohlen UEBERHOEHUNG = 23 mm -> Auflager Verdrehung = 0.002rad",
                  "Kragarm Feld 3: Durchbiegung gesondert nachweisen", ruler_66, ""}));
}

}  // namespace
