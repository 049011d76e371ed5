// The trial loop of the bearing program: the nine types of the catalogue at
// the four thickness variants, 36 trials, each dropped, failed or accepted.
// The listing is opened (and the system picture copied) at the first
// accepted trial; each accepted trial gets its proposal. When no trial is
// accepted, the listing is opened after the last trial and gets the
// no-solution block once.
#pragma once

#include <functional>

#include "bearing_program.h"
#include "bearing_trial.h"

// The steps the loop hands each trial and its output to. The standard set
// computes the trials and writes the listing and the CAD file; tests
// replace members to script outcomes and record the output.
struct bearing_steps {
  std::function<trial_outcome(bearing_values&)> compute_trial;
  std::function<void(bearing_program&)> write_general_part;
  std::function<void(bearing_program&)> write_trial_output;
  std::function<void(bearing_program&)> bearing_plan_sketch;
  std::function<void(bearing_program&)> write_no_solution_block;
  std::function<void(bearing_program&)> bearing_cad_export;
};

bearing_steps standard_bearing_steps();

// Resets the trial: the rotation class of the support, the trial codes,
// the type name.
void start_trial(bearing_values& bearing);

// Counts a failed trial; the loop goes on with the next one.
void fail_trial(bearing_values& bearing);

// Deletes "kv-lager.jpg", copies the picture of the beam end onto it
// (notched "kv-lage1.jpg", plain "kv-lage2.jpg"), opens cover and listing
// and writes the general part.
void start_report(bearing_program& program, const bearing_steps& steps);

// All 36 trials with their output, then the listing closed. The caller
// ends the program (close_program).
void run_bearing_trials(bearing_program& program, const bearing_steps& steps);
