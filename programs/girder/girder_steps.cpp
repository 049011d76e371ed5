#include "girder_steps.h"

#include "girder_input.h"
#include "material_file.h"
#include "project_file.h"
#include "report_texts.h"
#include "runtime_error.h"

void start_up_frame(girder_program& program) {
  install_error_handler();
  prepare_report_texts(program.texts);
  register_girder_refusal();
  read_material_file(program.materials, program.lines);
  read_project_file(program.project, program.lines);
}

void select_girder_material(girder_program& program) {
  take_active_material_values(program.materials, program.working);
}
