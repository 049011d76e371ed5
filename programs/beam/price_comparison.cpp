/*
 * Prices the beam three times as an in-situ beam and once as a precast one, and prints the results
 * as a table. The quantities come from the pass record, the prices from the price file;
 * compute_concrete_costs turns both into costs, and price_comparison_lines only formats them.
 * Marker values in the steel mass or formwork area replace the figures of an in-situ row with a
 * text. The total of the beam as entered is the 100 % base of the shares, so it must be computed
 * before a line is formatted.
 */
#include "price_comparison.h"

#include "beam_arithmetic.h"
#include "beam_passes.h"
#include "console_screen.h"
#include "number_text.h"
#include "price_cells.h"
#include "project_file.h"
#include "runtime_error.h"
#include "text_files.h"
#include "unit_prices.h"
#include "work_files.h"

namespace {

constexpr double precast_t_per_m3 = 2.5;     // element weight of reinforced concrete
constexpr double precast_joint_rebar = 1.3;  // laps at the joints of several pieces
constexpr std::size_t title_columns = 29;

const std::string ruler(66, '-');
const std::string count_cell = "###";
const std::string fixed_share_cell = "######";
const std::string deflection_text = " -> Durchbiegungsbeschraenkung nicht eingehalten !";
const std::string flange_text = " -> Obergurt so hoch wie reduzierter Querschnitt !";
const std::string shear_text = "  -> Schubspannung zu hoch !";

// Costs of one pass: formwork, concrete and reinforcement (kg to t).
struct pass_costs {
  float formwork;
  float concrete;
  float rebar;
};

// Each product is rounded once, on storing, so the total is built from the same values that are
// printed. 500 kg at 1200 per t gives 600.
pass_costs in_situ_costs(const unit_prices& prices, float concrete_m3, float rebar_kg,
                         float formwork_m2) {
  return {stored(static_cast<real>(prices.price_formwork_m2) * formwork_m2),
          stored(static_cast<real>(prices.price_concrete_m3) * concrete_m3),
          stored(static_cast<real>(prices.price_rebar_t) * rebar_kg / 1000)};
}

// Adds the stored costs in the wider type and rounds only the sum.
float sum_of(const pass_costs& c) {
  return stored(static_cast<real>(c.formwork) + c.concrete + c.rebar);
}

// One in-situ row: the marks of its pass (steel mass, formwork area) and
// its costs.
struct in_situ_values {
  float rebar_kg;
  float formwork_m2;
  float formwork;
  float concrete;
  float rebar;
  float total;
};

// The cells of an in-situ row: the three costs, the total, the share of
// the beam as entered and the price per metre. A pass that was not designed
// or whose shear stress is too high gets its cause alone, a pass marked by
// the minimum-depth hint the deflection text alone.
std::string in_situ_row(const in_situ_values& v, const std::string& share,
                        float beam_length_total) {
  // The steel marks are tested before the formwork mark: a pass that carries both names its design
  // cause, not the deflection. With a mark, the share handed in is ignored.
  if (marked_not_designed(v.rebar_kg)) return flange_text;
  if (marked_shear_too_high(v.rebar_kg)) return shear_text;
  if (marked_by_deflection(v.formwork_m2)) return deflection_text;
  return price_cell(v.formwork) + price_cell(v.concrete) + price_cell(v.rebar) +
         price_cell(v.total) + share + per_metre_cell(v.total, beam_length_total);
}

}  // namespace

// Needs the volumes, steel masses and formwork areas of all three passes in b. Marked quantities
// are multiplied like real ones; in_situ_row is what keeps such costs out of the table.
void compute_concrete_costs(beam_values& b, const unit_prices& prices, concrete_costs& c) {
  const pass_costs p1 = in_situ_costs(prices, b.concrete_m3_p1, b.rebar_kg_p1, b.formwork_m2_p1);
  c.cost_formwork_p1 = p1.formwork;
  c.cost_concrete_p1 = p1.concrete;
  c.cost_rebar_p1 = p1.rebar;
  // Goes into b instead of c because the pass record written at the end carries it.
  b.price_insitu_total = sum_of(p1);
  const pass_costs p2 = in_situ_costs(prices, b.concrete_m3_p2, b.rebar_kg_p2, b.formwork_m2_p2);
  c.cost_formwork_p2 = p2.formwork;
  c.cost_concrete_p2 = p2.concrete;
  c.cost_rebar_p2 = p2.rebar;
  c.cost_total_p2 = sum_of(p2);
  const pass_costs p3 = in_situ_costs(prices, b.concrete_m3_p3, b.rebar_kg_p3, b.formwork_m2_p3);
  c.cost_formwork_p3 = p3.formwork;
  c.cost_concrete_p3 = p3.concrete;
  c.cost_rebar_p3 = p3.rebar;
  c.cost_total_p3 = sum_of(p3);

  // The precast beam always takes the quantities of the beam as entered.
  c.precast_rebar_factor = 1;
  // One piece has no joints and keeps the factor 1. The factor raises the steel cost alone, not
  // weight or concrete.
  if (b.precast_pieces > 1) c.precast_rebar_factor = stored(precast_joint_rebar);
  c.cost_precast_pieces = stored(static_cast<real>(prices.price_precast_piece) * b.precast_pieces);
  // The volume is turned into weight: 4 m3 are 10 t, charged at the price per tonne. The concrete
  // itself is charged by volume in the next cost.
  c.cost_precast_weight =
      stored(static_cast<real>(prices.price_precast_t) * b.concrete_m3_p1 * precast_t_per_m3);
  c.cost_precast_concrete = stored(static_cast<real>(prices.price_precast_m3) * b.concrete_m3_p1);
  // 2000 kg at 1000 per t in several pieces: 2 x 1000 x 1.3 = 2600.
  c.cost_precast_rebar = stored(static_cast<real>(prices.price_precast_rebar_t) *
                                (static_cast<real>(b.rebar_kg_p1) / 1000) * c.precast_rebar_factor);
  c.cost_precast_total = stored(static_cast<real>(c.cost_precast_pieces) + c.cost_precast_weight +
                                c.cost_precast_concrete + c.cost_precast_rebar);
}

// The columns line up by text length: a 14-character row label and three cost cells of 9 fill
// columns 1-41, and the precast label is 41 characters long as well, so the total starts in column
// 42 in every row. A changed label has to keep its length. The first row prints a fixed 100, being
// its own base.
std::vector<std::string> price_comparison_lines(const beam_values& b, const unit_prices& prices,
                                                const concrete_costs& c, float beam_length_total) {
  const float base = b.price_insitu_total;
  const float p1_formwork = b.formwork_m2_p1;
  return {
      " ",
      "RICHTPREIS ORTBETON Preisdatenbank " + prices.price_db_title.substr(0, title_columns),
      ruler,
      "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  %  pro ldfm",
      ruler,
      "wie berechnet " + in_situ_row({b.rebar_kg_p1, p1_formwork, c.cost_formwork_p1,
                                      c.cost_concrete_p1, c.cost_rebar_p1, base},
                                     using_text(fixed_share_cell, 100), beam_length_total),
      "10% niedriger " + in_situ_row({b.rebar_kg_p2, b.formwork_m2_p2, c.cost_formwork_p2,
                                      c.cost_concrete_p2, c.cost_rebar_p2, c.cost_total_p2},
                                     percentage_cell(c.cost_total_p2, base, p1_formwork),
                                     beam_length_total),
      "10% hoeher    " + in_situ_row({b.rebar_kg_p3, b.formwork_m2_p3, c.cost_formwork_p3,
                                      c.cost_concrete_p3, c.cost_rebar_p3, c.cost_total_p3},
                                     percentage_cell(c.cost_total_p3, base, p1_formwork),
                                     beam_length_total),
      " ",
      "RICHTPREIS FERTIGTEILE " + using_text(count_cell, b.precast_pieces) +
          "-teilig         Gesamtpreis  %  pro ldfm",
      ruler,
      // The precast row is always printed in full.
      "Fertigteile Material + Montage zusammen  " +
          total_share_per_metre(c.cost_precast_total, base, p1_formwork, beam_length_total),
  };
}

// The order matters: the prices are loaded with the material selection just read again, and the
// costs need both the prices and the pass quantities. The record is rewritten last, once
// compute_concrete_costs has set price_insitu_total.
void concrete_cost_comparison_or_refuse(beam_program& program) {
  clear_screen();
  install_error_handler();
  reread_material_file_or_refuse(program);
  read_project_file(program.project, program.lines);
  load_unit_prices(program.materials, program.prices);
  read_pass_record(program, record_after_pass_333);
  open_file(price_part_file_name, file_mode::writing, result_channel);
  compute_concrete_costs(program.beam, program.prices, program.costs);
  for (const std::string& line : price_comparison_lines(program.beam, program.prices, program.costs,
                                                        program.model.beam_length_total)) {
    write_line(result_channel, line);
  }
  close_file(result_channel);
  write_pass_record(program, record_with_price);
}
