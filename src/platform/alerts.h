// alerts.h -- the platform layer's modal boxes, shared by the alerts and the file dialogs.
#pragma once

namespace sylvair {

// A modal box with a title, wrapped text and buttons; returns the index of the button
// chosen (Escape, closing, or nobody to answer give the last one).
int message_box(const char* title, const char* text, const char* const buttons[], int nbuttons, int icon);

}  // namespace sylvair
