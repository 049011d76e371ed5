// The design runs of the building's columns and walls: inner columns, edge
// columns and walls, each for the ground floor and for the upper floors,
// with the governing horizontal forces; the ground-floor sizes, forces and
// steel kept for the footings and the summary; and the guide price of one
// metre of storey height of all columns and walls.
#pragma once

#include "building_program.h"

// Runs design_vertical_member for each member group the building has.
void run_member_designs(building_program& program);

// Quantities, price parts and the price block of one metre of storey height.
void price_members(building_program& program);
