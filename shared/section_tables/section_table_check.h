// The section tables a program reads must all be in its folder: a table that
// is missing or cannot be read is a fault gathered before the first pass,
// so that no profile family drops out of a search unnoticed and no search
// blames the load for a missing file.
#pragma once

#include <initializer_list>

#include "input_faults.h"
#include "section_table_files.h"

// Gathers "Die Profiltabelle NAME fehlt im Programmordner." or "Die Datei
// NAME kann nicht gelesen werden." for each table of `series` that is not
// there to be read.
void gather_section_table_faults(std::initializer_list<section_series> series,
                                 input_faults& faults);
