// The section tables a program reads must all be in its folder and whole: a
// table that is missing, cannot be read, or holds anything but its records
// (section_table_text_check.h) is a fault gathered before the first pass,
// so that no profile family drops out of a search unnoticed, no search
// blames the load for a missing file, and no design is made from a partial
// table.
#pragma once

#include <initializer_list>

#include "input_faults.h"
#include "section_table_files.h"

// Gathers "Die Profiltabelle NAME fehlt im Programmordner." or "Die Datei
// NAME kann nicht gelesen werden." for each table of `series` that is not
// there to be read, and for each that is, the faults of its text, each
// named with the table and its line: "Profiltabelle IPE.dat, Zeile 1 fehlt:
// die Datei ist leer. Die Tabelle hat 18 Profile, eines je Zeile." The
// table is read on file number 3 and closed again; no error screen.
void gather_section_table_faults(std::initializer_list<section_series> series,
                                 input_faults& faults);
