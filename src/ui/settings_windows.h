// settings_windows.h -- the windows of the Settings menu: time of day, the four weather windows,
// flight mode, joystick, fuel, weights, the three reliability windows, sound and warnings. Each
// has a paint procedure and a click procedure; click procedures with a redraw flag take 1 from
// their paint procedure and 0 from a click.
#pragma once

namespace sylvair {

void timplot();   // window 9, "Set Time Of Day"
void timclick(int redraw);
void spaplot();   // window 10, "Set Weather Space"
void spaclick(int redraw);
void atmplot();   // window 11, "Set Weather Atmosphere"
void atmclick();
void gndplot();   // window 12, "Set Weather Ground"
void gndclick(int redraw);
void watplot();   // window 13, "Set Weather Water"
void watclick(int redraw);
void fltplot();   // window 14, "Set Flight Mode"
void fltclick();
void joyplot();   // window 15, "Set Joystick Options"
void joyclick();
void drawnull();  // the live stick display and button assignment of window 15, every frame
void fueplot();   // window 16, "Set Fuel Load"
void fueclick(int redraw);
void wgtplot();   // window 17, "Set Weights"
void wgtclick(int redraw);
void relplot();   // window 18, overall reliability
void relclick();
void insplot();   // window 19, instrument reliability
void insclick();
void eqpplot();   // window 20, equipment reliability
void eqpclick();
void sndplot();   // window 21, "Set Sound"
void sndclick();
void wrnplot();   // window 22, "Set Warnings"
void wrnclick();

// A 20 x 12 gauge cell with its lower edge at y: lit (green) or dark.
void level_block(int x, int y, int flag);
void up_damp(int x, float value);  // the four cells of the stability slider
void up_joy(int x, float value);   // the four cells of a sensitivity slider
// One row of a reliability window: with randomise a new mean time and failure type from the
// slider ratio, then the row's selector and minutes field.
void set_fail_sit(int index, int x_offset, int first, int randomise, float ratio);

void reset_settings_windows();

}  // namespace sylvair
