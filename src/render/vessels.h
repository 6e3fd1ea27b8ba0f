// vessels.h -- the ships and the aircraft carrier: their drawing, the deck flags the ground
// contact reads, the carrier's arresting cables, catapult and approach aids.
#pragma once

namespace sylvair {

constexpr float CARRIER_DECK_Z = 21.0f;  // m, flight deck above the carrier's reference height
constexpr float SHIP_DECK_Z = 10.0f;     // m, ship's deck above its centre

// Fills car with the carrier's approach heading and catapult.
void set_carrier_geometry();
void reset_vessels();  // no cable caught, the region's carriers to be found again
// Every frame, drawn or not: env.over_boat and env.over_carr for the vessels in the cells next
// to the aircraft's, the cables, the end of the catapult stroke (stage 28 -> 29 off the deck),
// and the approach aids of the region's carrier nearest the aircraft.
void find_decks();
// A vessel's centre (m) in grid cell (i, j).
void vessel_cell_centre(int i, int j, float& x, float& y, float& z);
// A ship centred on (x, y, z) (m), pitching and rolling with the sea.
void draw_a_boat(float x, float y, float z);
void boat_deck(float x, float y, float z);  // sets env.over_boat when the aircraft is over its hull
// The carrier centred on (x, y, z) (m).
void draw_a_carr(float x, float y, float z);
// Sets env.over_carr when the aircraft is over its deck and catches a hook on its cables.
void carrier_deck(float x, float y, float z);
// Its localizer (far end of the landing area) and glide slope (beside the touchdown point) in
// the two navaid slots after the file's navaids.
void place_carrier_navaids(float x, float y, float z);

}  // namespace sylvair
