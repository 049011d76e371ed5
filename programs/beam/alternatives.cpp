#include "alternatives.h"

#include <array>
#include <cmath>

#include "alternatives_listing.h"
#include "beam_arithmetic.h"
#include "console_screen.h"
#include "result_files.h"
#include "text_files.h"
#include "work_files.h"

namespace {

// Share of the design forces one girder of the alternative takes: steel and
// timber are sized a little less conservatively than the concrete.
constexpr double alt_load_factor = 0.9;
// Without continuity over the joints of several pieces the span moment
// grows.
constexpr double piece_span_moment_factor = 1.4;
constexpr double mean_span_threshold = 10;  // m: longer spans, one piece per span
constexpr float load_case_h = 1;
constexpr float deflection_l_300 = 1;

// The family weights of the mean steel weight: HEA 3, HEB 2, HEM 1; the
// points add up to 6 when every family has a proposal.
constexpr std::array<double, steel_family_count> family_weights = {3, 2, 1};
constexpr float all_families_points = 6;

// Forces of one of `count` girders: kNm to kNcm, shared, times 0.9. The
// girder runs over every span: the largest span moment governs the design
// moment when it is the larger, and the span of the largest M x L gives the
// moment and the length of the deflection.
struct girder_forces {
  float m_design;  // kNcm
  float m_span;    // kNcm, of the deflection
  float span_cm;   // of the deflection
  float v_design;  // kN
};

float moment_of_one(float moment_knm, float count) {
  return stored(static_cast<real>(moment_knm) * 100 / count * alt_load_factor);
}

girder_forces forces_of_one(const beam_values& b, float count) {
  const alternative_spans& spans = b.alt_spans;
  girder_forces f{};
  f.m_design = moment_of_one(b.m_support_gov, count);
  const float m_span_largest = moment_of_one(spans.m_span_largest, count);
  if (m_span_largest > f.m_design) f.m_design = m_span_largest;
  f.m_span = moment_of_one(spans.m_span_deflection, count);
  f.span_cm = stored(static_cast<real>(spans.l_span_deflection) * 100);
  f.v_design = stored(static_cast<real>(b.v_gov) / count * alt_load_factor);
  return f;
}

// The weighted sum and the points of the families that have had a
// proposal (their weights stay from earlier calls).
void add_family_weights(alternative_values& a) {
  a.steel_weight_sum = 0;
  a.steel_weight_points = 0;
  for (int f = 0; f < steel_family_count; ++f) {
    if (!(a.steel.kg_m[f] > 0)) continue;
    a.steel_weight_sum =
        stored(static_cast<real>(a.steel_weight_sum) + family_weights[f] * a.steel.kg_m[f]);
    a.steel_weight_points = stored(static_cast<real>(a.steel_weight_points) + family_weights[f]);
  }
}

// One girder sized for 1, 2, ... girders side by side until `size_one`
// finds a section or the bound is reached; `count` stays at the last count
// tried. True when a section was found.
template <typename SizeOne>
bool grow_girder_count(const beam_values& b, float& count, SizeOne size_one) {
  for (count = 1;; count += 1) {
    if (size_one(forces_of_one(b, count))) return true;
    if (count >= girder_count_max) return false;
  }
}

}  // namespace

float pieces_limit_of(float beam_spans, float beam_length_total) {
  float limit = beam_spans;
  if (!(static_cast<real>(beam_length_total) / beam_spans > mean_span_threshold)) {
    limit = stored(std::floor(static_cast<real>(beam_spans) / 2));
  }
  return limit < 1 ? 1 : limit;
}

void limit_pieces(beam_values& b, float beam_spans, float beam_length_total,
                  alternative_values& a) {
  if (b.precast_pieces > 1) {
    a.pieces_limit = pieces_limit_of(beam_spans, beam_length_total);
    if (b.precast_pieces > a.pieces_limit) b.precast_pieces = a.pieces_limit;
  }
  if (b.precast_pieces > 1) {
    alternative_spans& spans = b.alt_spans;
    spans.m_span_largest =
        stored(static_cast<real>(spans.m_span_largest) * piece_span_moment_factor);
    spans.m_span_deflection =
        stored(static_cast<real>(spans.m_span_deflection) * piece_span_moment_factor);
  }
}

float span_length_factor_of(float l_span_longest) {
  double factor = 1;
  if (l_span_longest > 10) factor = 1.1;
  if (l_span_longest > 20) factor = 1.25;
  return stored(factor);
}

void size_steel_alternative(const beam_values& b, float steel_key, float beam_length_total,
                            const unit_prices& prices, alternative_values& a) {
  steel_sizing& s = a.steel;
  s.steel_load_case = load_case_h;
  s.steel_deflection_code = deflection_l_300;
  a.steel_met = grow_girder_count(b, a.steel_girder_count, [&](const girder_forces& f) {
    s.steel_m_design = f.m_design;
    s.steel_m_span = f.m_span;
    s.steel_span_cm = f.span_cm;
    s.steel_v_design = f.v_design;
    steel_profile_sizing(s, steel_key, a.steel_tables);
    add_family_weights(a);
    return a.steel_weight_points >= all_families_points;
  });
  if (!a.steel_met) return;

  a.span_length_factor = span_length_factor_of(b.alt_spans.l_span_longest);
  a.steel_kg_per_m = stored(static_cast<real>(a.steel_weight_sum) / a.steel_weight_points *
                            a.steel_girder_count * a.span_length_factor);
  a.steel_kg_total = stored(static_cast<real>(a.steel_kg_per_m) * beam_length_total);
  const real parts = static_cast<real>(b.precast_pieces) * a.steel_girder_count;
  a.steel_cost_total = stored(prices.price_steel_piece * parts +
                              static_cast<real>(prices.price_steel_t) * a.steel_kg_total / 1000);
}

void size_timber_alternative(const beam_values& b, float timber_key, float beam_length_total,
                             const unit_prices& prices, alternative_values& a) {
  timber_sizing& t = a.timber;
  t.timber_load_case = load_case_h;
  t.timber_deflection_code = deflection_l_300;
  t.timber_key = timber_key;
  t.l_span_longest = b.alt_spans.l_span_longest;
  a.timber_met = grow_girder_count(b, a.timber_girder_count, [&](const girder_forces& f) {
    t.timber_m_design = f.m_design;
    t.timber_m_span = f.m_span;
    t.timber_span_cm = f.span_cm;
    t.timber_v_design = f.v_design;
    timber_beam_sizing(t);
    // A section of height 0 (no force at all) is a section: its width tells.
    return t.timber_chosen_width != 0;
  });
  if (!a.timber_met) return;

  a.span_length_factor = span_length_factor_of(b.alt_spans.l_span_longest);
  a.timber_weight_per_m = stored(static_cast<real>(t.timber_self_weight) * a.timber_girder_count *
                                 a.span_length_factor);
  a.timber_weight_total = stored(static_cast<real>(a.timber_weight_per_m) * beam_length_total);
  a.timber_m3_per_m = stored(static_cast<real>(t.timber_area) * a.timber_girder_count *
                             a.span_length_factor);
  a.timber_m3_total = stored(static_cast<real>(a.timber_m3_per_m) * beam_length_total);
  const real parts = static_cast<real>(b.precast_pieces) * a.timber_girder_count;
  a.timber_cost_total = stored(prices.price_timber_piece * parts +
                               static_cast<real>(prices.price_timber_m3) * a.timber_m3_total);
}

void alternative_materials_estimate(beam_program& program) {
  beam_values& b = program.beam;
  alternative_values& a = program.alternatives;
  clear_screen();
  // The three tables are read once per run and kept for every girder count.
  read_steel_section_tables(a.steel_tables);
  read_governing_values(program);
  read_pass_record(program, record_with_price);
  const float length = program.model.beam_length_total;  // of "TQ-DLT.bkb", read last
  limit_pieces(b, program.model.beam_spans, length, a);
  open_file(alternatives_part_file_name, file_mode::writing, result_channel);

  size_steel_alternative(b, program.materials.steel_key, length, program.prices, a);
  for (const std::string& line : steel_part_lines(b, program.materials.steel_name, length, a)) {
    write_line(result_channel, line);
  }
  size_timber_alternative(b, program.materials.timber_key, length, program.prices, a);
  for (const std::string& line : timber_part_lines(b, length, a)) {
    write_line(result_channel, line);
  }
  close_result_file(program.texts, program.project);
}
