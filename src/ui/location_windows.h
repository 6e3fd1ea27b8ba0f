// location_windows.h -- the windows of the Location menu (airport by identifier and by name,
// the airport browser, the world map, latitude and longitude, where am I) and the isometric
// picture of the region: a paint and a click procedure for each.
#pragma once

namespace sylvair {

void id_plot();    // window 1, "Airport by ID"
void id_click();
void outline_apt_chars(int flag);  // frames of the requested characters; 0 erases them
void namplot();    // window 2, "Airport by Name"
void namclick();
void gidplot();    // window 7, "Airport IDs"
void gidclick();
void wrlplot();    // window 4, "WORLD"
void wrlclick();
void latplot();    // window 5, "Set Lat/Lon"
void latclick(int redraw);
void whrplot();    // window 6, "Where Am I?"
void isoplot();    // window 25, "Isometric Region"

// A key typed into window 1, 2 or 7 (a character, KEY_BACKSPACE or KEY_RETURN): the identifier
// letters, or a search of the airport list by name or identifier. 1 when the key was used.
int location_window_key(int window, int key);
// The search text typed into the airport lists and the airport-ID cursor start empty.
void reset_location_windows();

}  // namespace sylvair
