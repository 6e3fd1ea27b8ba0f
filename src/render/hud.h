// hud.h -- the head-up displays drawn over the outside view inside the HUD box: the normal
// display (tapes, boresight, flight-path marker, landing bars, angle-of-attack indexer) and the
// synthetic approach display (terrain wire-frame, runway outlines, approach gates).
#pragma once

namespace sylvair {

// Both draw into the locked view gworld in ins.hud_col (the approach display in 57 and 58).
void plot_nrml_hud();
void plot_cool_hud();

}  // namespace sylvair
