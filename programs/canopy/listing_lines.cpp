/*
 * Puts listing text on result_channel: write_text leaves the line open for the next item,
 * write_line ends it.
 */
#include "listing_lines.h"

#include "number_text.h"
#include "text_files.h"

void write_blank_lines(int count) {
  for (int i = 0; i < count; ++i) write_line(result_channel, " ");
}

void write_empty_line() { write_line(result_channel, ""); }

void write_template_line(std::initializer_list<template_item> items) {
  // Counts down to find the last item; an empty list writes nothing.
  std::size_t left = items.size();
  for (const template_item& item : items) {
    const std::string text = using_text(item.pattern, item.value);
    if (--left == 0) {
      write_line(result_channel, text);
    } else {
      write_text(result_channel, text);
    }
  }
}
