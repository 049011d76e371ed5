#include "flight_geometry.h"

#include "stored_value.h"

namespace {

// One set of three: the treads A, E, G over L with n - 1 general treads, or
// the risers B, D, F over H with n - 2 general risers. "Inner" is that
// number of general members.
struct profile_set {
  float& first;
  float& general;
  float& last;
  real total;
  real inner;
};

bool is_open(float value) { return value <= 0; }

// The completion rules (T1..T7 for the treads, R1..R7 for the risers): the
// pattern of open values of first, last and general, and the assignments.
struct completion_rule {
  bool first_open;
  bool last_open;
  bool general_open;
  void (*assign)(profile_set& s);
};

// Even division: n + 1 equal lengths, or n equal rises.
void divide_evenly(profile_set& s) {
  s.general = stored(s.total / (s.inner + 2));
  s.first = s.general;
  s.last = s.general;
}
void both_ends_from_general(profile_set& s) {
  s.first = stored((s.total - s.inner * s.general) / 2);
  s.last = s.first;
}
void first_from_rest(profile_set& s) { s.first = stored(s.total - s.last - s.inner * s.general); }
void last_from_rest(profile_set& s) { s.last = stored(s.total - s.first - s.inner * s.general); }
void general_from_ends(profile_set& s) {
  s.general = stored((s.total - s.last - s.first) / s.inner);
}
void general_and_last_from_first(profile_set& s) {
  s.general = stored((s.total - s.first) / (s.inner + 1));
  s.last = s.general;
}
void general_and_first_from_last(profile_set& s) {
  s.general = stored((s.total - s.last) / (s.inner + 1));
  s.first = s.general;
}

constexpr completion_rule completion_rules[] = {
    {true, true, true, divide_evenly},                 // T1 / R1
    {true, true, false, both_ends_from_general},       // T2 / R2
    {true, false, false, first_from_rest},             // T3 / R3
    {false, true, false, last_from_rest},              // T4 / R4
    {false, false, true, general_from_ends},           // T5 / R5
    {false, true, true, general_and_last_from_first},  // T6 / R6
    {true, false, true, general_and_first_from_last},  // T7 / R7
};

// Applies the rules in their order, each on the values the rules before
// left; returns whether the even division was the rule applied.
bool apply_rules(profile_set& s) {
  bool evenly = false;
  for (const completion_rule& rule : completion_rules) {
    if (is_open(s.first) == rule.first_open && is_open(s.last) == rule.last_open &&
        is_open(s.general) == rule.general_open) {
      rule.assign(s);
      evenly = rule.assign == divide_evenly;
    }
  }
  return evenly;
}

bool closes(const profile_set& s) {
  if (s.first <= 0 || s.last <= 0 || s.general <= 0) return false;
  const real sum = static_cast<real>(s.first) + s.last + s.inner * s.general;
  const float upper = stored(s.total * 1.01);
  const float lower = stored(s.total * 0.99);
  return !(sum > upper || sum < lower);
}

struct set_completion {
  bool complete = false;
  bool evenly = false;  // the set ended in the even division
};

// A set that does not close is thrown away and divided evenly; when even
// division does not close either, the set stays incomplete.
set_completion complete_set(profile_set s) {
  for (;;) {
    const bool evenly = apply_rules(s);
    if (closes(s)) return {true, evenly};
    if (evenly) return {false, true};
    s.first = 0;
    s.general = 0;
    s.last = 0;
  }
}

bool any_typed(const profile_set& s) { return s.first != 0 || s.general != 0 || s.last != 0; }

// Completes one set and marks it when typed values gave way to the even
// division; an earlier mark stays.
bool complete_and_mark(profile_set s, bool& replaced) {
  const bool typed = any_typed(s);
  const set_completion done = complete_set(s);
  if (done.complete && done.evenly && typed) replaced = true;
  return done.complete;
}

// A corbel without a height takes its landing's thickness and its typed
// length, where both are above 0, else the length 0; a corbel with a height
// but no length gets 0.15 m. A negative height stays as it is, with its
// length.
void default_corbel(float& height, float& length, float landing_height, float typed_length) {
  if (height == 0) {
    length = typed_length > 0 && landing_height > 0 ? typed_length : 0;
    height = landing_height;
  }
  if (height > 0 && length <= 0) length = static_cast<float>(0.15);
}

}  // namespace

flight_completion complete_flight_geometry(staircase_values& stair) {
  const real n = stair.riser_count;
  flight_completion done;
  done.treads_complete = complete_and_mark(
      {stair.tread_first, stair.tread_general, stair.tread_last, stair.stair_length, n - 1},
      stair.treads_replaced);
  done.risers_complete = complete_and_mark(
      {stair.riser_first, stair.riser_general, stair.riser_last, stair.stair_height, n - 2},
      stair.risers_replaced);
  default_corbel(stair.corbel_height_bottom, stair.corbel_length_bottom,
                 stair.landing_height_bottom, stair.typed_corbel_length_bottom);
  default_corbel(stair.corbel_height_top, stair.corbel_length_top, stair.landing_height_top,
                 stair.typed_corbel_length_top);
  return done;
}
