// The staircase program: one straight stair flight between two landings,
// from "kv_trepp.inp" to its listing.
#include "staircase_run.h"

int main(int argc, char** argv) {
  static staircase_program program;
  staircase_run(argc, argv, program);
}
