// file_dialog.h -- the open and save dialogs with their file-kind filters, drawn in the window.
#pragma once

namespace sylvair {

// File kinds of the dialogs.
constexpr int KIND_AIRFOIL = 301;
constexpr int KIND_FLAP = 302;
constexpr int KIND_SITUATION = 305;
constexpr int KIND_AIRCRAFT = 306;
constexpr int KIND_ANY = 307;
constexpr int KIND_BINARY = 308;

extern char filter_str[64];   // "Name (*.ext)", NUL, "*.ext", NUL, NUL
extern char def_ext[4];       // the default extension of the dialogs

void build_IBM_filter(const char* name, const char* ext);
void set_up_IBM_filter(int kind);     // other kinds keep the previous filter

// path holds the proposed file and receives the chosen full path; title receives the chosen
// name without folder. 1 when a file was chosen, 0 when the user cancelled.
int MACIBM_open(char* title, char* path, int kind);
// The same for saving; asks before overwriting an existing file.
int MACIBM_save(char* title, char* path, int kind);

}  // namespace sylvair
