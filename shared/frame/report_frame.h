// The start-up and report frame of every program: report texts, material
// file, project file, input-file head, cover and listing file, key pauses.
#pragma once

#include "input_file_head.h"
#include "key_pause.h"
#include "line_texts.h"
#include "material_file.h"
#include "material_selection.h"
#include "project_file.h"
#include "report_texts.h"
#include "result_files.h"
#include "working_material_set.h"
