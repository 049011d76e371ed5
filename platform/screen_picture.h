// What the console window shows, as an RGBA picture drawn from the screen
// model: the text grid in the console font, or the sketch page. The caller
// holds the model's lock.
#pragma once

#include <vector>

#include "screen_model.h"

struct screen_picture {
  int width = 0;    // pixels
  int height = 0;
  std::vector<unsigned char> rgba;  // R, G, B, 255 per pixel, top row first
};

void draw_screen_picture(const screen_model& model, screen_picture& picture);
