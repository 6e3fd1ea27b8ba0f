// ground_contact.h -- wheels, skids, bodies and wing tips on the ground, decks and roofs;
// floating on water; the terrain height under a point; the crash decision.
#pragma once

namespace sylvair {

// The contact stage of the force pass: every contact or float point, touchdown effects, crash test.
void ground_contact();
// One contact point of kind 0..6 at body position (x, y, z) m; 1 when it carries a load.
int handle_contact_point(int kind, float x, float y, float z);
// Water forces on point p of station s of body part 12..18, offset by (xo, yo, zo) m.
void handle_float_point(int part, int s, int p, float xo, float yo, float zo);
// The terrain triangle (i, j, t) under world point (x, y) m and the height h m of its plane there.
void find_local_h(float x, float y, float& h, int& i, int& j, int& t);
// Spring and damper force, N, limited to five times the aircraft's greatest weight.
float dampedforce(float depth, float rate, float spring, float damper);
// The crash decision: -1 no crash, else the crash display kind (0 ordinary, 1 destroyed).
int crash_kind();
void reset_ground_contact();  // forgets which groups were touching (flight start)

}  // namespace sylvair
