// The concrete price comparison: the costs of the three passes and of the
// precast beam, its 12 lines, and the step as it runs on the work files.
#include "price_comparison.h"

#include <gtest/gtest.h>

#include <functional>

#include "beam_test_support.h"
#include "cost_test_support.h"
#include "price_comparison.h"
#include "report_texts.h"
#include "work_files.h"

namespace {

// A row worked by hand: costs 120.25, 230.50 and 40.75 for pass 111 over 5 m,
// from 1 m2 of formwork at 120.25, 1 m3 of concrete at 230.50 and 1 t of
// steel at 40.75. Passes 222 and 333 take 0.8 and 1.2 of each quantity.
struct comparison_case {
  beam_values beam;
  unit_prices prices;
  // Divides a row's total into its price per metre: 391.50 over 5 m gives 78.30. No other column
  // depends on it.
  float length = 5;
};

// Builds a fresh row on each call, so a test may change its copy without affecting the next one.
// The reinforcement is given in kg but priced per t, hence 1000 kg for one tonne at 40.75.
comparison_case hand_row() {
  comparison_case c;
  c.prices.price_db_title = "Testpreise";
  c.prices.price_formwork_m2 = 120.25;
  c.prices.price_concrete_m3 = 230.5;
  c.prices.price_rebar_t = 40.75;
  c.prices.price_precast_piece = 500;
  c.prices.price_precast_t = 40;
  c.prices.price_precast_m3 = 200;
  c.prices.price_precast_rebar_t = 1000;
  beam_values& b = c.beam;
  b.precast_pieces = 1;
  // With one unit of each quantity, the costs of pass 111 equal the unit prices and can be read
  // straight off the listing. The precast beam is priced from these quantities too, not from those
  // of pass 222 or 333.
  b.formwork_m2_p1 = 1, b.concrete_m3_p1 = 1, b.rebar_kg_p1 = 1000;
  // 0.8 and 1.2 have no exact binary value, so they are rounded to 32 bits here; the exact
  // comparison with 120.25L * 0.8f further down relies on this.
  const auto f = [](double v) { return static_cast<float>(v); };
  b.formwork_m2_p2 = f(0.8), b.concrete_m3_p2 = f(0.8), b.rebar_kg_p2 = 800;
  b.formwork_m2_p3 = f(1.2), b.concrete_m3_p3 = f(1.2), b.rebar_kg_p3 = 1200;
  return c;
}

// The costs must be computed first, since the lines are built from them. The computation also
// writes totals back into the beam values; taking the case by value keeps the caller's copy as it
// was.
std::vector<std::string> lines_of(comparison_case c) {
  concrete_costs costs;
  compute_concrete_costs(c.beam, c.prices, costs);
  return price_comparison_lines(c.beam, c.prices, costs, c.length);
}

TEST(price_comparison, the_hand_row_and_its_neighbours) {
  // 391.50 = 120.25 + 230.50 + 40.75, 78.30 = 391.50 / 5.
  // Pass 222: 96.20 + 184.40 + 32.60 = 313.20, 80 %, 62.64 per m.
  // Pass 333: 144.30 + 276.60 + 48.90 = 469.80, 120 %, 93.96 per m.
  // Precast, one piece: 500 + 40 x 1 x 2.5 + 200 x 1 + 1000 x 1 x 1
  //   = 1800, 459.77 % -> 460, 360.00 per m.
  const std::vector<std::string> lines = lines_of(hand_row());
  const std::string ruler(66, '-');
  // Comparing the whole listing fixes the position of each line, which the single-line cases below
  // index: 5 to 7 are the three passes, 9 the precast heading and 11 the precast price.
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                " ",
                "RICHTPREIS ORTBETON Preisdatenbank Testpreise",
                ruler,
                "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  %  pro ldfm",
                ruler,
                "wie berechnet    120.25   230.50    40.75   391.50   100    78.30",
                "10% niedriger     96.20   184.40    32.60   313.20    80    62.64",
                "10% hoeher       144.30   276.60    48.90   469.80   120    93.96",
                " ",
                "RICHTPREIS FERTIGTEILE   1-teilig         Gesamtpreis  %  pro ldfm",
                ruler,
                "Fertigteile Material + Montage zusammen    1800.00   460   360.00",
            }));
}

struct line_case {
  const char* what;
  std::function<void(comparison_case&)> change;
  std::size_t line;  // 0-based
  std::string expected;
};

// Starts with a blank of its own, so two blanks separate it from a row label that already ends in
// one.
const std::string not_met = " -> Durchbiegungsbeschraenkung nicht eingehalten !";

// Each entry changes the hand row and checks one line; the same change may recur to show its
// effect on another row. Formwork of 99999 or more marks a failed deflection limit, while 99998 is
// still a quantity: it costs about 12 million, so the 469.80 of pass 333 rounds to a share of 0.
const std::vector<line_case> line_cases = {
    {"pass 111 marked: its row is the deflection text",
     [](comparison_case& c) { c.beam.formwork_m2_p1 = 99999; }, 5, "wie berechnet " + not_met},
    {"pass 111 marked: no share in the rows of 222", [](comparison_case& c) {
       // Without a price for pass 111 there is no 100 % to refer to, so the share becomes "--"
       // while the costs and the price per metre stay.
       c.beam.formwork_m2_p1 = 99999;
     },
     6, "10% niedriger     96.20   184.40    32.60   313.20    --    62.64"},
    {"pass 111 marked: the precast row stays full, without share",
     [](comparison_case& c) { c.beam.formwork_m2_p1 = 100000; }, 11,
     "Fertigteile Material + Montage zusammen    1800.00    --   360.00"},
    {"pass 111 just below the marker is priced",
     [](comparison_case& c) { c.beam.formwork_m2_p1 = 99998; }, 7,
     "10% hoeher       144.30   276.60    48.90   469.80     0    93.96"},
    {"pass 222 marked: its row alone is the text",
     [](comparison_case& c) { c.beam.formwork_m2_p2 = 99999; }, 6, "10% niedriger " + not_met},
    {"pass 222 marked: pass 333 unaffected", [](comparison_case& c) {
       c.beam.formwork_m2_p2 = 99999;
     },
     7, "10% hoeher       144.30   276.60    48.90   469.80   120    93.96"},
    {"pass 222 not designed: its row alone names the flange, also over a deflection mark",
     [](comparison_case& c) {
       // Negative reinforcement is a reason code, not a quantity: -1 stands for the flange, -2 for
       // the shear stress. Setting the formwork mark as well proves that the code takes precedence
       // over the deflection text.
       c.beam.rebar_kg_p2 = -1;
       c.beam.formwork_m2_p2 = 99999;
     },
     6, "10% niedriger  -> Obergurt so hoch wie reduzierter Querschnitt !"},
    {"pass 222 with too high a shear stress: its row names it, also over a deflection mark",
     [](comparison_case& c) {
       c.beam.rebar_kg_p2 = -2;
       c.beam.formwork_m2_p2 = 99999;
     },
     6, "10% niedriger   -> Schubspannung zu hoch !"},
    {"pass 333 with too high a shear stress", [](comparison_case& c) { c.beam.rebar_kg_p3 = -2; },
     7, "10% hoeher      -> Schubspannung zu hoch !"},
    {"pass 333 with too high a shear stress: pass 222 unaffected",
     [](comparison_case& c) { c.beam.rebar_kg_p3 = -2; }, 6,
     "10% niedriger     96.20   184.40    32.60   313.20    80    62.64"},
    {"pass 222 not designed: pass 333 unaffected",
     [](comparison_case& c) { c.beam.rebar_kg_p2 = -1; }, 7,
     "10% hoeher       144.30   276.60    48.90   469.80   120    93.96"},
    // Two pieces: 2 x 500 + 100 + 200 + 1000 x 1.3 = 2600, 664 %, 520 per m.
    {"two pieces: the reinforcement x 1.3", [](comparison_case& c) { c.beam.precast_pieces = 2; },
     11, "Fertigteile Material + Montage zusammen    2600.00   664   520.00"},
    {"two pieces in the heading", [](comparison_case& c) { c.beam.precast_pieces = 2; }, 9,
     "RICHTPREIS FERTIGTEILE   2-teilig         Gesamtpreis  %  pro ldfm"},
    {"a title cut to 29 characters",
     [](comparison_case& c) {
       // 38 characters, of which the first 29 end exactly after "Nord".
       c.prices.price_db_title = "Musterpreise Rohbau 2024 Nord und Sued";
     },
     1, "RICHTPREIS ORTBETON Preisdatenbank Musterpreise Rohbau 2024 Nord"},
    {"a title of exactly 29 characters",
     [](comparison_case& c) { c.prices.price_db_title = "Musterpreise Rohbau 2024 Nord"; },
     1, "RICHTPREIS ORTBETON Preisdatenbank Musterpreise Rohbau 2024 Nord"},
    {"no price file: empty title", [](comparison_case& c) { c.prices = unit_prices{}; }, 1,
     "RICHTPREIS ORTBETON Preisdatenbank "},
    {"no price file: the first row keeps its 100",
     [](comparison_case& c) { c.prices = unit_prices{}; }, 5,
     "wie berechnet      0.00     0.00     0.00     0.00   100     0.00"},
    {"no price file: shares of 0 instead of 0 / 0",
     [](comparison_case& c) { c.prices = unit_prices{}; }, 6,
     "10% niedriger      0.00     0.00     0.00     0.00     0     0.00"},
    {"no price file: the precast share is 0 too",
     [](comparison_case& c) { c.prices = unit_prices{}; }, 11,
     "Fertigteile Material + Montage zusammen       0.00     0     0.00"},
};

TEST(price_comparison, marked_passes_pieces_titles_and_a_missing_price_file) {
  for (const line_case& c : line_cases) {
    SCOPED_TRACE(c.what);
    comparison_case in = hand_row();
    c.change(in);
    const std::vector<std::string> lines = lines_of(in);
    // Stops before the index below could run past the end, and holds the listing to 12 lines
    // whichever pass is marked.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[c.line], c.expected);
  }
}

TEST(price_comparison, the_costs_are_stored_as_32_bit_values) {
  comparison_case c = hand_row();
  // Three pieces take the same reinforcement factor of 1.3 as two; only the piece cost grows with
  // the count, 3 x 500 = 1500.
  c.beam.precast_pieces = 3;
  concrete_costs costs;
  compute_concrete_costs(c.beam, c.prices, costs);
  EXPECT_EQ(c.beam.price_insitu_total, 391.5f);
  // The product is formed in long double from the 32-bit quantity and rounded once at the end.
  // Exact equality would fail if a step in between were rounded differently.
  EXPECT_EQ(costs.cost_formwork_p2, static_cast<float>(120.25L * 0.8f));
  EXPECT_EQ(costs.precast_rebar_factor, 1.3f);
  EXPECT_EQ(costs.cost_precast_pieces, 1500.0f);
  // 40 per t x 1 m3 x 2.5 = 100: the weight of the whole beam, not multiplied by the number of
  // pieces.
  EXPECT_EQ(costs.cost_precast_weight, 100.0f);
  EXPECT_EQ(costs.cost_precast_concrete, 200.0f);
  EXPECT_EQ(costs.cost_precast_rebar, static_cast<float>(1000.0L * 1.3f));
}
}  // namespace
