// situation.h -- situation files: the preferences body and the aircraft's place, heading, height
// and speed, saved from a flight and flown again from where it was.
#pragma once

namespace sylvair {

constexpr int SITUATION_VERSION = 38;

// Writes the situation of the current flight to path, whole or not at all; 1 when written.
int write_situation(const char* path);
// Reads the settings and the custom start from path; 0 after an alert when the file cannot be
// opened or its preferences cannot be read. A wrong version ends the program.
int read_situation(const char* path);
// Flies the situation just read: region and aircraft of its preferences, custom start.
void fly_situation();
void save_situation();   // File > Save Situation: the save dialog, then write_situation
void load_situation();   // File > Load Situation: the open dialog, read_situation, fly_situation

}  // namespace sylvair
