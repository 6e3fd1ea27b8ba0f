// vessels.h -- the ships and the aircraft carrier: their drawing, the deck flags the ground
// contact reads, the carrier's arresting cables, catapult and approach aids.
#pragma once

namespace sylvair {

constexpr float CARRIER_DECK_Z = 21.0f;  // m, flight deck above the carrier's reference height
constexpr float SHIP_DECK_Z = 10.0f;     // m, ship's deck above its centre

// Fills car with the carrier's approach heading and catapult.
void set_carrier_geometry();
// A ship centred on (x, y, z) (m), pitching and rolling with the sea; sets env.over_boat.
void draw_a_boat(float x, float y, float z);
// The carrier centred on (x, y, z) (m); sets env.over_carr, catches a hook on its cables and
// places its localizer and glide slope in the two navaid slots after the file's navaids.
void draw_a_carr(float x, float y, float z);

}  // namespace sylvair
