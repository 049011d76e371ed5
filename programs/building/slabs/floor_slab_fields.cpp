/*
 * Holds one row per floor with its texts, input places and pointers to members of building_values,
 * so shared routines need no branch for each field. floor_slab_fields_of picks the row, and
 * copy_slab_results uses two rows to move results between floors. The rows hold no building data;
 * each access needs a building_values object.
 */
#include "floor_slab_fields.h"

namespace {

using b = building_values;

// Entries are matched to the struct by position, so a new field must go into the same place in all
// three rows. Two swapped pointers of the same type would still compile and read the wrong value.
const floor_slab_fields floor_table[] = {
    {building_floor::eg,
     1001,
     "DECKE UEBER EG: PUNKTGESTUETZE PILZ- / FLACHDECKE ",
     &b::slab_h_eg,
     &b::slab_hv_eg,
     &b::head_bv_min_eg,
     &b::finish_eg,
     &b::live_eg,
     true,
     input_at::slab_h_eg,
     input_at::finish_eg,
     input_at::live_eg,
     &b::slab_h_corrected_eg,
     &b::col_inner_gk_eg,
     &b::col_inner_qk_eg,
     &b::col_edge_gk_eg,
     &b::col_edge_qk_eg,
     &b::slab_gk_eg,
     &b::slab_qk_eg,
     &b::slab_h_result_eg,
     &b::head_bv_eg,
     &b::slab_price_m2_eg,
     &b::slab_steel_kg_m2_eg},
    {building_floor::og,
     2001,
     "DECKEN UEBER OG: PUNKTGESTUETZE PILZ- / FLACHDECKE ",
     &b::slab_h_og,
     &b::slab_hv_og,
     &b::head_bv_min_og,
     &b::finish_og,
     &b::live_og,
     true,
     input_at::slab_h_og,
     input_at::finish_og,
     input_at::live_og,
     &b::slab_h_corrected_og,
     &b::col_inner_gk_og,
     &b::col_inner_qk_og,
     &b::col_edge_gk_og,
     &b::col_edge_qk_og,
     &b::slab_gk_og,
     &b::slab_qk_og,
     &b::slab_h_result_og,
     &b::head_bv_og,
     &b::slab_price_m2_og,
     &b::slab_steel_kg_m2_og},
    {building_floor::dg,
     3001,
     "DECKE UEBER DG: PUNKTGESTUETZE PILZ- / FLACHDECKE ",
     &b::slab_h_dg,
     &b::slab_hv_dg,
     &b::head_bv_min_dg,
     &b::finish_dg,
     &b::live_dg,
     false,
     input_at::slab_h_dg,
     input_at::finish_dg,
     input_at::live_dg,
     &b::slab_h_corrected_dg,
     &b::col_inner_gk_dg,
     &b::col_inner_qk_dg,
     &b::col_edge_gk_dg,
     &b::col_edge_qk_dg,
     &b::slab_gk_dg,
     &b::slab_qk_dg,
     &b::slab_h_result_dg,
     &b::head_bv_dg,
     &b::slab_price_m2_dg,
     &b::slab_steel_kg_m2_dg},
};

}  // namespace

const floor_slab_fields& floor_slab_fields_of(building_floor floor) {
  // The enum value is the index, so the rows must keep the order of building_floor. The reference
  // stays valid for the whole run.
  return floor_table[static_cast<int>(floor)];
}

void copy_slab_results(building_values& building, const floor_slab_fields& from,
                       const floor_slab_fields& to) {
  // Each field is a pointer to a row member that is itself a pointer into building_values. From EG
  // to OG, head_bv resolves to head_bv_og = head_bv_eg.
  for (const auto field : {&floor_slab_fields::slab_h_result, &floor_slab_fields::head_bv,
                           &floor_slab_fields::slab_price_m2, &floor_slab_fields::slab_steel_kg_m2,
                           &floor_slab_fields::col_inner_gk, &floor_slab_fields::col_inner_qk,
                           &floor_slab_fields::col_edge_gk, &floor_slab_fields::col_edge_qk}) {
    // The parentheses are needed because .* groups from the left and would otherwise apply the row
    // to the building.
    building.*(to.*field) = building.*(from.*field);
  }
}
