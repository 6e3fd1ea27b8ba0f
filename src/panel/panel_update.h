// panel_update.h -- the instrument panel of the main window: the static layer (pictures,
// faces, scales, lever slots), the per-frame dynamic layer in its fixed order, the gyro
// state of the attitude and heading instruments, and the power-quadrant levers.
#pragma once

namespace sylvair {

// Lever ids: the knob bitmap; engines 2..4 add 2000, 3000, 4000 (2174 is the second throttle).
constexpr int LEVER_SLAT = 170;
constexpr int LEVER_SPEEDBRAKE = 171;
constexpr int LEVER_SWEEP = 172;
constexpr int LEVER_VECTOR = 173;
constexpr int LEVER_THROTTLE = 174;
constexpr int LEVER_PROP = 175;
constexpr int LEVER_MIXTURE = 176;
constexpr int LEVER_FLAP = 177;

// Draws the static layer of the whole panel and asks for a full redraw of the dynamic one.
void panplot();
// Draws the dynamic layer: only what changed since the last frame, or everything after panplot.
void updatepanel();
// Forgets the drawn status text, readouts and pointers (start-up, each test).
void reset_panel_update();
// The gyro instruments' pitch, roll and magnetic heading (ins.the180, phi180, psimag): they
// copy the flight state, drift and freeze after a vacuum failure, and wobble while spinning up.
void update_gyros();
// The transponder reply light from the reply window [ins.reply_time1, ins.reply_time2).
void update_reply_light();

// Draws a lever's slot and its knob at the stored row.
void init_handle(int id);
// Moves a lever's knob to row y (limited to its travel); returns the setting, 1 at the top of
// the travel, 0 at the bottom. Unknown ids return 0 and draw nothing.
float handle(int id, int y);

}  // namespace sylvair
