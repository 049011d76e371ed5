/*
 * Handles the slab over one floor by the first case that applies: a missing storey is noted, a
 * slab like an earlier one copies its results, and any other is sized and listed. Copying reads
 * results already stored in the building values, so the floors have to be designed in the order
 * EG, OG, DG.
 */
#include "floor_slab_design.h"

#include "building_arithmetic.h"
#include "building_listing.h"
#include "floor_slab_fields.h"
#include "slab_depth_iteration.h"
#include "slab_results_listing.h"

namespace {

// Depth, head depth and head width of two slabs are alike.
bool same_slab_shape(const building_values& b, const floor_slab_fields& x,
                     const floor_slab_fields& y) {
  return b.*x.slab_h_entered == b.*y.slab_h_entered &&
         b.*x.slab_hv_entered == b.*y.slab_hv_entered && b.*x.head_bv_min == b.*y.head_bv_min;
}

// The slab over DG against a slab with partitions: the finish alike, its
// live load the other's live load plus the partition load (unrounded).
bool top_slab_loads_alike(const building_values& b, const floor_slab_fields& other) {
  const floor_slab_fields& dg = floor_slab_fields_of(building_floor::dg);
  // With a live load of 1.5 and a partition load of 1.25 on the other slab, the DG slab matches at
  // 2.75.
  return b.*dg.finish == b.*other.finish &&
         wide(b.*dg.live) == wide(b.*other.live) + b.partition_load;
}

// The EG slab is never reported missing and has no earlier slab to match, so it always goes on to
// the depth iteration.
bool storey_missing(const building_values& b, building_floor floor) {
  if (floor == building_floor::og) return b.og_count == 0;
  if (floor == building_floor::dg) return b.storey_h_dg == 0;
  return false;
}

void write_identical_lines(building_floor floor, identical_slab source) {
  listing_line(floor == building_floor::og ? "Die Decken ueber den Obergeschossen sind identisch"
                                           : "Die Decke ueber dem Dachgeschoss ist identisch");
  listing_line(source == identical_slab::eg ? "mit der Decke ueber EG."
                                            : "mit den Decken ueber OG.");
  listing_line("      ");
}

}  // namespace

identical_slab identical_slab_of(const building_values& b, building_floor floor) {
  const floor_slab_fields& eg = floor_slab_fields_of(building_floor::eg);
  const floor_slab_fields& og = floor_slab_fields_of(building_floor::og);
  if (floor == building_floor::og) {
    // Both slabs carry the partition load, so it drops out and the live loads compare directly.
    const bool alike =
        same_slab_shape(b, og, eg) && b.finish_og == b.finish_eg && b.live_og == b.live_eg;
    return alike ? identical_slab::eg : identical_slab::none;
  }
  if (floor == building_floor::dg) {
    const floor_slab_fields& dg = floor_slab_fields_of(building_floor::dg);
    // EG is tried first, so when all three slabs are alike the listing names EG as the source.
    if (same_slab_shape(b, dg, eg) && top_slab_loads_alike(b, eg)) return identical_slab::eg;
    // Without upper floors design_floor_slab returns before it stores any OG results, so OG must
    // not serve as a source then.
    if (b.og_count != 0 && same_slab_shape(b, dg, og) && top_slab_loads_alike(b, og)) {
      return identical_slab::og;
    }
  }
  return identical_slab::none;
}

void design_floor_slab(building_program& p, building_floor floor) {
  const floor_slab_fields& f = floor_slab_fields_of(floor);
  building_values& b = p.building;
  // The other floors get their heading first because the notes of the early returns below stand
  // under it; for EG it follows the sizing.
  if (floor != building_floor::eg) {
    listing_line("");
    listing_line("");
    listing_line("");
    listing_line(f.heading);
    listing_line(b.ruler_67);
  }
  if (storey_missing(b, floor)) {
    listing_line(floor == building_floor::og ? "                 --> keine vorhanden"
                                             : "                --> keine vorhanden");
    // Returns without touching the floor's result fields.
    return;
  }
  const identical_slab source = identical_slab_of(b, floor);
  if (source != identical_slab::none) {
    const building_floor from =
        source == identical_slab::eg ? building_floor::eg : building_floor::og;
    // Fills this floor's results from the source, which replaces both the sizing and the full
    // listing.
    copy_slab_results(b, floor_slab_fields_of(from), f);
    write_identical_lines(floor, source);
    return;
  }
  size_slab_depth(p, floor);
  if (floor == building_floor::eg) {
    listing_line(f.heading);
    listing_line(b.ruler_67);
  }
  write_slab_results(p, floor);
}
