// start_progress.cpp -- the start-up progress bar: 44 ticks of 5 pixels down the start-up picture.
#include "platform/start_progress.h"

#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform.h"
#include "platform/raster.h"

namespace sylvair {

static int init_loc = -1;  // start-up progress ticks

void reset_show_init() { init_loc = -1; }

void show_init()
{
    if (msc.ready_to_update) return;
    init_loc++;
    int tick = intlim(init_loc, 0, 43);
    MACIBM_fillrect(12, 59 + 5 * tick, 541, 3, 5, 0);
    MACIBM_present();
}

}  // namespace sylvair
