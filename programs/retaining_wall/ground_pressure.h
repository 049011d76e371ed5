// Eccentricity and ground pressure of one load case under the base of the
// wall (length L, 1 m wide), with the pressure taken as linear.
//
// The resultant lies at e = M / N from the centre, positive towards the
// heel; its distance |e| is what the checks and the listing take. Load case
// 1 (permanent) must keep the resultant in the middle third (|e| <= L/6);
// the others may let the joint gape up to half the base (|e| <= L/3). For
// |e| <= L/6 the whole base is compressed (trapezoid, c = 0); beyond, the
// pressure is a triangle over the compressed length 3c, c = L/2 - |e|,
// with 2N / (3c) at the edge. The larger pressure and the compressed length
// lie on the side of the resultant: at the toe edge for e not above 0, at
// the heel edge for e above 0. A load case without ground contact (N not
// above 0) or with an eccentricity that is not a number fails like one
// beyond its limit.
#pragma once

#include "wall_enlargement.h"
#include "wall_values.h"

// Reads load_case, load_case_n, load_case_m and total_length_l; stores
// eccentricity (|e|), ground_pressure_max and _min and compressed_length
// of the load case, allowed_eccentricity, signed_eccentricity,
// resultant_edge_distance and the two current pressures. A failed check
// lengthens the heel (restart); in the last pass it is not_met and the
// pressures are those of the distribution the eccentricity gives, 0 where
// the base has no contact.
check_outcome compute_ground_pressure(wall_values& wall, pass_kind pass);

// N, M, e (signed and its size) and the ground pressure of one arrangement
// on a base of length `length`, without a check: the distribution the
// eccentricity gives (a triangle as far as c > 0), all pressures 0 without
// contact.
arrangement_pressure arrangement_ground_pressure(float normal_force, float moment, float length);

// Whether the resultant of an arrangement presses on the base: N above 0
// and e a number. One that does not is the most unfavourable of all.
bool has_downward_resultant(const arrangement_pressure& pressure);

// The largest edge pressure by its size and the largest mean pressure
// N / L over load cases 1 and 3 and the twelve arrangements of the live
// actions (the eight of load case 2 and the four of load case 4): sets
// governing_ground_pressure and largest_mean_pressure.
void find_governing_ground_pressure(wall_values& wall);
