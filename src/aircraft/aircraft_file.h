// aircraft_file.h -- reading the aircraft file (format version 35) into pln value by value,
// with the checks that reject an unflyable design while reading, and writing it back out.
#pragma once

namespace sylvair {

constexpr int ACF_VERSION = 35;

extern float slat_alpha_inc;  // deg, stall-angle increment of fully deployed slats (file value)
extern char flap_name[400];   // flap file named by the aircraft file, without folder

// Reads the open aircraft file (inf) from the first checkpoint to the last; pln.C_file names
// it in messages.  Converts to SI and sets the presence flags.
void read_plane_file();
// Reads one part section (checkpoint 102 + part) and computes its element areas and chords
// and, for a propeller, its disc rings.
void grabapart(int number, int part);
// Writes pln (file coordinates, as read), cgx, cgz, flap_name and slat_alpha_inc as an
// aircraft file with a label after each value.  1 on success.
int write_plane_file(const char* path);

}  // namespace sylvair
