// airfoil_file.h -- airfoil files (section tables into afl, Reynolds number and stall angle
// into pln) and the flap file (flap increments into pln), format version 363.
#pragma once

namespace sylvair {

constexpr int FOIL_VERSION = 363;
constexpr int FOIL_MAGIC = 1234;
constexpr int FLAP_MAGIC = 2345;

// Reads one airfoil file into the tables of part, Reynolds set re (0/1), slot rt (0 root, 1 tip).
void grabafoil(const char* path, int part, int re, int rt);
// The row check: ends the program when a row's angle is not the grid's.
void wingalign(float read, float expected, const char* path);
// Ends the program when the two Reynolds sets of a root or tip are less than 1 million apart.
void checkRediff(const char* path0, const char* path1, int part, int rt);
// Reads the flap file at path into pln.clflap, cdflap, cmflap.
void read_flap_file(const char* path);
// Loads every airfoil file a wing-like part names, with the Reynolds checks.
void load_part_airfoils(int part);

}  // namespace sylvair
