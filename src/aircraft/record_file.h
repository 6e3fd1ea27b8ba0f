// record_file.h -- the one input stream and one output stream of the program, the scanners of
// the record format (value lines, rows, strings, checkpoints; text or binary) and ap_dir.
#pragma once

#include <fstream>

#include "platform/file_dialog.h"

namespace sylvair {

// File kinds (KIND_AIRFOIL .. KIND_BINARY) are the dialogs'; for inf_open and ouf_open only
// KIND_BINARY matters: it selects binary mode, every other kind text mode.

extern std::ifstream inf;   // the one input file
extern std::ofstream ouf;   // the one output file
extern int inf_is_bin;      // 1 while the open input file is binary
extern int rev_inf_bin;     // 1 when the binary file stores values most significant byte first
extern char x_eln;          // line terminator of the open text file

// Opens path into inf and checks its header; 0 when missing, unrecognised or (must_match 0)
// of another version.  With must_match 1 another version ends the program.
int inf_open(const char* path, int kind, int version, int must_match);
// Creates path, writes the header; 0 (after an alert) when it cannot be written.
int ouf_open(const char* path, int kind, int version);
// A file written whole or not at all: ouf_open_whole writes into "<path>.tmp" beside path, and
// ouf_close_whole puts it in place of path only when every byte was written; otherwise the old
// file stays, the partial one is removed and the user is told. Both return 1 on success.
int ouf_open_whole(const char* path, int kind, int version);
int ouf_close_whole(const char* path);

void rln(const char* name);             // skip to the end of the current line
int intscan(const char* name);          // one value, then the rest of its line
float fltscan(const char* name);
int bolscan(const char* name);          // 1 only when the value is 1
int intscanNOSN(const char* name);      // one value, the line stays open
float fltscanNOSN(const char* name);
int bolscanNOSN(const char* name);
void stringscan(char* buffer, const char* name, int size);  // the rest of the line
void checkpoint(int number);            // fatal when the checkpoint carries another number or
                                        // the line before it still holds data
int inf_line();
int file_exists(const char* path);      // 1 when something is at path (readable or not)                         // line of the last value read (value number in a binary file)
// "Line 12: the fuel, lb, is -5; it must lie between 0 and 2000000." when v lies outside lo..hi
// (a value that is not a number never does): 1 when it is in range, else 0 with the text in out.
int value_in_range(float v, float lo, float hi, const char* what, char* out, int size);
void rev_byte_order(void* p);           // reverses 4 bytes in place
void ap_dir(const char* folder, const char* name, char* out);  // app_path + folder/ + name

}  // namespace sylvair
