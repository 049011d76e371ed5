// Line forms of the canopy listing, all written on result_channel: lines
// holding one blank (" ") as against empty lines, and lines built from
// several "#" templates, each receiving its own value.
#pragma once

#include <initializer_list>
#include <string>

// `count` lines holding one blank each.
void write_blank_lines(int count);

// A line holding nothing.
void write_empty_line();

// One template item of a line and the 32-bit value its field receives.
struct template_item {
  const char* pattern;
  float value;
};

// The items one after the other without separator; the last ends the line.
void write_template_line(std::initializer_list<template_item> items);
