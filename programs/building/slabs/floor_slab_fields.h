// The values that differ between the three slab kinds, as one table: the
// floor's inputs, its marks, its column and slab loads and its results, so
// that one routine designs and lists every floor.
#pragma once

#include "building_values.h"

struct floor_slab_fields {
  building_floor floor;
  double label;                    // numbered location at the start of each pass
  const char* heading;             // the floor's heading in the listing
  building_field slab_h_entered;   // m
  building_field slab_hv_entered;  // m
  building_field head_bv_min;      // m
  building_field finish;           // kN/m2
  building_field live;             // kN/m2
  bool with_partition_load;        // the slab over DG carries no partitions
  input_at depth_at;               // the lines of the slab depth and loads in "KV_Decke.inp"
  input_at finish_at;
  input_at live_at;
  building_mark slab_h_corrected;
  building_field col_inner_gk;
  building_field col_inner_qk;
  building_field col_edge_gk;
  building_field col_edge_qk;
  building_field slab_gk;
  building_field slab_qk;
  building_field slab_h_result;
  building_field head_bv;
  building_field slab_price_m2;
  building_field slab_steel_kg_m2;
};

const floor_slab_fields& floor_slab_fields_of(building_floor floor);

// What an identical slab takes over from the slab designed before: final
// depth, head width, price and steel per m2 and the four column loads (not
// the slab loads).
void copy_slab_results(building_values& building, const floor_slab_fields& from,
                       const floor_slab_fields& to);
