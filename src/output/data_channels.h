// data_channels.h -- the 51 numbered data channels of the flight, their labels and number formats,
// and the three places they go: the text files, the graph history and the live read-out on the
// outside view; the "Set Data Output" window that picks them. Writes set's derived selections.
#pragma once

namespace sylvair {

constexpr int CHANNELS = 51;            // channels with data (the selection arrays hold 60)
constexpr int RLT_SLOTS = 10;           // live read-out slots
constexpr int GRF_STRIPS = 4;           // graph strips
constexpr float NO_VALUE = -999.0f;     // a channel position without a value
constexpr int OUT_FILE = 7, OUT_GRAPH = 8, OUT_READOUT = 9;  // output kinds

// The four values of channel ch (positions it does not fill hold NO_VALUE), each limited to
// +-9.9e9. A channel outside 0..50 has no values.
void channel_values(int ch, float v[4]);
// The 39-character label of channel ch: four fields of a 4-character name and a 4-character unit.
const char* channel_label(int ch);
// "NAME UNIT" of field f (0..3) of channel ch without the padding blanks; empty when the field
// is not shown.
void channel_field_text(int ch, int f, char out[12]);
// Digits and decimals of value slot (0..3) of channel ch, for the read-out and the graph scales.
int channel_digits(int ch, int slot);
int channel_decimals(int ch, int slot);
// A value counts as present when it is this far from NO_VALUE.
int value_present(float v, float tolerance);

// A channel's labels or values to output kind 7 (the text files), 8 (graph history strip
// slot) or 9 (live read-out slot).
void out_label(int kind, int ch, int slot);
void out_dat(int kind, int ch, int slot);

// One record of the text output (every event tick while set.dskout is 1); once a second the
// labels line first.
void dskoutproc();
// Rebuilds set.rltsel, set.grfsel and the three output switches from the channel flags, empties
// the graph history and restarts the distance flown.
void set_rlt_grf_choices();

// The live read-out over the outside view (view gworld locked).
void draw_readout();
// A number into the locked surface with n digits, k of them decimals, as big pixel digits: style
// 3 draws over what is there, style 4 over colour 11.
void REALTIME_fltnum(int style, int x, int y, float value, int n, int k, int col);

// The "Set Data Output" window (8): its picture and its clicks.
void datplot();
void datclick();

}  // namespace sylvair
