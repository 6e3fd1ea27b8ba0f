// crash_display.cpp -- the crash display: a shattered windscreen or a red flash, the force
// feedback jolt, the explanation of ice or vacuum failure; the next start is on the runway.
// Writes msc.typestart and draws into window 0.
#include "panel/crash_display.h"

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "panel/panel_draw.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "sound/sound.h"
#include "systems/joystick.h"
#include "systems/systems_state.h"

namespace sylvair {

constexpr int CRACKS = 11;
constexpr int SPLATS = 101;
// Each crack's step grows by a random ±40 per segment, so it soon leaves the band and ends. This
// cap only bounds the loop.
constexpr int CRACK_SEGMENTS_MAX = 1000;  // a random walk ends long before this

static int crashes;

int crash_count() { return crashes; }
void reset_crash_display() { crashes = 0; }

static void shatter_windscreen()
{
    // A crack starts with a random drift and a point offset by it. Each segment draws to the
    // clamped next point, and the walk stops after the segment that left 0..800 × 5..230.
    for (int k = 0; k < CRACKS; k++) {
        int sx = intrand(-50, 50), sy = intrand(-20, 20);
        int x = intrand(50, 750) + sx, y = intrand(25, 210) + sy;
        for (int n = 0; n < CRACK_SEGMENTS_MAX; n++) {
            sx += intrand(-40, 40);
            sy += intrand(-40, 40);
            int nx = x + sx, ny = y + sy;
            int out = nx < 0 || nx > 800 || ny < 5 || ny > 230;
            nx = intlim(nx, 0, 800);
            ny = intlim(ny, 5, 230);
            MACIBM_line(PCOL_WHITE, x, y, nx, ny, 0);
            x = nx;
            y = ny;
            if (out) break;
        }
    }
    // Every fourth splat is three times taller than wide and lies in the upper band (y 20..200);
    // the rest are round and lie lower (y 200..460). k of 0, 25, 50, 75 and 100 give the five
    // large ones, size 5..15.
    for (int k = 0; k < SPLATS; k++) {
        int x = intrand(0, 660);
        int size = k % 25 == 0 ? intrand(5, 15) : intrand(1, 4);
        if (k % 4 == 0)
            MACIBM_filloval(PCOL_DARK_RED, x, intrand(20, 200), size, 3 * size);
        else
            MACIBM_filloval(PCOL_DARK_RED, x, intrand(200, 460), size, size);
    }
}

static void flash_red()
{
    // Ten red-and-black cycles of 0.05 s each flash for about one second.
    for (int k = 0; k < 10; k++) {
        MACIBM_fillrect(PCOL_RED, 0, 0, 800, 580, 0);
        MACIBM_present();
        delay(0.05f);
        MACIBM_fillrect(PCOL_BLACK, 0, 0, 800, 580, 0);
        MACIBM_present();
        delay(0.05f);
    }
}

// The crash picture is presented and held for 4 s before the alerts. Each condition below raises
// its own alert, in this order, so one crash can show up to three.
void bendmetal(int kind)
{
    crashes++;
    stop_engine_and_windrain();
    play_buffer(SOUND_BOOM, 0);
    forcecall(24, 0, 0, 0);
    // The second force-feedback call takes a random value from 0 to 359.
    forcecall(23, 100, intrand(0, 359), 300);
    MACIBM_startwind(0, 0);
    if (kind == 0)
        shatter_windscreen();
    else
        flash_red();
    MACIBM_present();
    delay(4.0f);
    if (kind == CRASH_LOST)
        MACIBM_alert("The flight model lost the aircraft: its motion is no longer a number it can compute.",
                     "This comes from an aircraft, airfoil or flap file whose values lie far outside what an aircraft can have.",
                     "The aircraft in question is:", pln.C_file, 0);
    // Ice counts only above 0.01.
    if (msc.ice > 0.01f)
        MACIBM_alert("The aircraft was carrying ice at time of impact.",
                     "You have to keep out of the clouds between 0 and 32 deg F.",
                     "There is a thermometer in the upper-right hand corner of the screen.", "", 0);
    if (!rel.vacuum)
        MACIBM_alert("Your vacuum system had failed before impact.", "You have to keep a cross-check going.",
                     "The rest of the airplane was in one piece until you buried it.",
                     "Sylvair features realistic gyro spin-down effects, including gyro sluggishness and tumble.", 0);
    // The next flight starts on the runway; the flight step sets it up once its step is over.
    msc.typestart = TYPESTART_RUNWAY;
}

}  // namespace sylvair
