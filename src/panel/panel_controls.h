// panel_controls.h -- the mouse controls of the panel: the power-quadrant levers that follow a
// held button, the switches, buttons and knobs a click works, and the small indicators they own.
#pragma once

namespace sylvair {

// A press (and, while held, every pass after the auto-repeat delay) at window point (x, y).
// The point (-1, -1) during a full redraw (ins.tickle_all) hits nothing and only draws states.
void panclick(int x, int y);
// Every pass while the button is down: the lever under (x, y) follows the mouse.
void enginecondrag(int x, int y);

// Position marks of the flap, sweep and thrust-vector levers and the pitch-trim pointer.
void plotflap();
void plotswee();
void plotvect();
void plottrim();
// Redraws the lever marks and the trim pointer that moved since the last frame (all of them
// after a full redraw); part of the panel's dynamic layer.
void update_control_marks();
// Forgets the drawn marks and the trim-button timer (start-up, each test).
void reset_panel_controls();
// The light of gear leg 0..2 (nose, left, right).
void update_a_gearlight(int leg);
// The parking-brake button.
void plotbrakes();
// A small square light of a display button.
void EFIS_light(int x, int y, int lit);
// An autopilot mode button; its face moves when pressed.
void otto_button(int x, int y, int pressed);
// The row of autopilot mode buttons as the modes stand, with the targets they show.
void plot_otto_modes();

}  // namespace sylvair
