// The work files that carry values from one pass of the beam program to the
// next and to the final sequence. Every value stands on a number line of its
// own (" 222 " and CR LF), so it comes back rounded to 7 significant digits,
// and later steps use what they read back.
#pragma once

#include "beam_program.h"

inline constexpr char pass_number_file_name[] = "tq-dlt.123";       // file number 4
inline constexpr char governing_values_file_name[] = "TQ-DLT.shw";  // file number 8
inline constexpr char pass_record_file_name[] = "TQ-DLT.bkb";       // file number 8

// The work files whose values the later passes and the final sequence read
// back: without one of them whole, the run cannot go on.
inline constexpr const char* value_work_file_names[] = {
    pass_number_file_name, governing_values_file_name, pass_record_file_name};

inline constexpr int pass_number_file = 4;
inline constexpr int record_file = 8;

// The growing forms of "TQ-DLT.bkb": after pass 111, pass 222, pass 333
// and the price comparison. Fields in order: precast_pieces,
// beam_length_total, concrete / rebar / formwork of passes 111, 222 and 333,
// beam_spans, price_insitu_total.
inline constexpr int record_after_pass_111 = 5;
inline constexpr int record_after_pass_222 = 8;
inline constexpr int record_after_pass_333 = 12;
inline constexpr int record_with_price = 13;

// Writes dlt_pass to "tq-dlt.123".
void save_pass_number(const beam_values& beam);

// Reads dlt_pass back from "tq-dlt.123"; a failed read leaves it as it was.
void read_pass_number(beam_values& beam);

// "TQ-DLT.shw": m_support_gov, m_span_gov, l_span_gov, v_gov and
// beam_length_total of the beam as entered, then the spans of the
// alternatives: the largest span moment, the moment and the length of the
// span with the largest M x L, the longest span (nine number lines).
void write_governing_values(const beam_program& program);
void read_governing_values(beam_program& program);

// The first `fields` fields of "TQ-DLT.bkb", written from or read into the
// pass state. A field that cannot be read keeps its value.
void write_pass_record(beam_program& program, int fields);
void read_pass_record(beam_program& program, int fields);
