// preferences.h -- the preferences file: read at start-up, written at a normal exit, spoiled
// by every exit with a message; the factory settings of a first run.
#pragma once

namespace sylvair {

constexpr int PREFS_VERSION = 38;

void initprefs();           // read the preferences, or the factory settings and first-run questions
int grab_prefs();           // read the body from inf; 0 at a wrong checkpoint
void hardprefs();           // factory settings with the first-run choice of an aircraft
void factory_prefs();       // the factory settings alone (no questions)
void dump_prefs();          // write the body to ouf
int PREFScheckpoint(int n); // non-fatal checkpoint: 1 when the next checkpoint carries n
void write_prefs();         // the Exit command's save: prefs_path, when a location is loaded

}  // namespace sylvair
