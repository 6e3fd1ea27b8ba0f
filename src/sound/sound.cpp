// sound.cpp -- the sound engine over the platform's sound device: loads the 27 WAV files,
// keeps the engine, wind and rain loops in step with the flight, and speaks the voice
// warning callouts. Writes nothing outside its own state.
#include "sound/sound.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform.h"
#include "platform/sound_device.h"
#include "render/render_state.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {

constexpr float NATURAL_HZ = 22050.0f;     // the rate every sound is recorded for
constexpr float CALLOUT_GAP = 2.0f;        // s between voice warning callouts

static const char* const sound_files[] = {
    "SV_RECIP.WAV",  // 0 aeroplane piston engine
    "SV_TURBO.WAV",  // 1 aeroplane turboprop
    "SV_JET.WAV",    // 2 jet
    "SH_RECIP.WAV",  // 3 helicopter piston engine
    "SH_TURBO.WAV",  // 4 helicopter turbine
    "WIND.WAV",      // 5 wind noise
    "RAIN.WAV",      // 6 rain on the windscreen
    "THUNDER.WAV",   // 7 thunder
    "GEARACT.WAV",   // 8 landing-gear handle moved
    "SQUEAK.WAV",    // 9 tyre touchdown
    "BOOM.WAV",      // 10 hard touchdown, crash
    "SINKRATE.WAV",  // 11 sink rate
    "PULLUP.WAV",    // 12 pull up
    "GEAR.WAV",      // 13 too low, gear
    "TERRAIN.WAV",   // 14 too low, terrain
    "GLIDESLP.WAV",  // 15 glideslope
    "MINIMUMS.WAV",  // 16 minimums
    "WNDSHEAR.WAV",  // 17 wind shear
    "CAUTION.WAV",   // 18 master caution
    "ALERT.WAV",     // 19 alert box
    "ABOUT.WAV",     // 20 about box
    "STALL.WAV",     // 21 stall warning horn
    "50.WAV",        // 22 fifty
    "25.WAV",        // 23 twenty-five
    "10.WAV",        // 24 ten
    "DOT.WAV",       // 25 Morse dot
    "DASH.WAV",      // 26 Morse dash
};
static_assert(std::size(sound_files) == SOUND_COUNT);

static float last_callout = -1.0e9f;    // s, msc.elap_time of the last voice warning
static int height_armed[3];             // the 50, 25 and 10 ft callouts may play

static void check_sound(int n)
{
    if (n < 0 || n >= SOUND_COUNT) MACIBM_numberexitalert("Requested sound out of range!", n);
}

int init_sound()
{
    last_callout = -1.0e9f;
    height_armed[0] = height_armed[1] = height_armed[2] = 0;
    if (!MACIBM_sound_open()) return 0;
    for (int n = 0; n < SOUND_COUNT; n++) fill_buffer(n);
    return 1;
}

void fill_buffer(int n)
{
    check_sound(n);
    char path[600];
    std::snprintf(path, sizeof path, "%ssounds/%s", app_path, sound_files[n]);
    wav_sound w;
    const char* error = read_wav(path, w);
    if (error == WAV_OPEN_FAILED)
        MACIBM_exitalert(WAV_OPEN_FAILED, path, "Make sure the sounds are in the folder called 'sounds'.",
                         "If you messed up the sounds, copy them over from the cd-rom.");
    if (error) MACIBM_exitalert(error, path, "", "");
    if (!MACIBM_sound_buffer(n, w)) MACIBM_numberexitalert("Direct Sound Buffer Creation Failed", n);
}

void play_buffer(int n, int loop)
{
    check_sound(n);
    MACIBM_sound_play(n, loop);
}

void stop_buffer(int n)
{
    check_sound(n);
    MACIBM_sound_stop(n);
}

void set_frq_vol(float f, float v, float lo, float hi, int n)
{
    check_sound(n);
    // Written so that a NaN lands on the floor instead of reaching an integer conversion.
    float hz = f * NATURAL_HZ;
    hz = hz >= 100.0f ? (hz <= 100000.0f ? hz : 100000.0f) : 100.0f;
    float a = 0.67f * (lo + (hi - lo) * v);
    a = a > 0.0f ? (a < 4.0f ? a : 4.0f) : 0.0f;
    int centibels = intlim(static_cast<int>(-5000.0f + 5000.0f * std::sqrt(a)), -5000, 0);
    MACIBM_sound_frq_vol(n, round(hz), centibels);
}

int ret_engsnd_en()
{
    if (pln.is_heli) return pln.entype == 1 ? SOUND_HELI_RECIP : SOUND_HELI_TURBO;
    if (pln.entype == 2) return SOUND_TURBO;
    if (pln.entype == 3) return SOUND_JET;
    return SOUND_RECIP;
}

int rain_on_aircraft() { return !scn.abovetops && atm.temp_SL > 32.0f && atm.rain_tstm > 1.0f; }

void play_engine_and_windrain()
{
    if (pln.entype != 0) play_buffer(ret_engsnd_en(), 1);
    play_buffer(SOUND_WIND, 1);
    if (rain_on_aircraft()) play_buffer(SOUND_RAIN, 1);
    maintain_engine_sound();
    maintain_windrain_sound();
}

void stop_engine_and_windrain()
{
    for (int n = SOUND_RECIP; n <= SOUND_RAIN; n++) stop_buffer(n);
}

void maintain_engine_sound()
{
    int engines = pln.is_heli ? 1 : pln.numen;
    if (pln.entype == 0 || engines < 1 || engines > 4) return;
    float ref = 2500.0f;  // rpm (percent N1 for jets) at which the recording plays at its own pitch
    if (pln.is_heli)
        ref = pln.entype == 1 ? 500.0f : 400.0f;
    else if (pln.entype == 3)
        ref = 100.0f;
    else if (pln.entype == 2)
        ref = 1900.0f;
    else if (pln.pmax < 10.0f * con.hptowatt)
        ref = 7000.0f;
    float p = 0.0f, r = 0.0f;
    for (int i = 0; i < engines; i++) {
        p += flt.thro[i] * flt.mixt_powr_rat[i];
        r += pln.entype == 3 ? flt.n1_[i] : flt.tac[i] * con.rsctorpm;
    }
    p /= static_cast<float>(engines);
    r /= static_cast<float>(engines) * ref;
    int n = ret_engsnd_en();
    if (pln.is_heli)
        set_frq_vol(r, 0.1f * p + 0.9f * r, 0.5f, 1.0f, n);
    else if (pln.entype == 3)
        set_frq_vol(std::sqrt(fltmax2(r, 0.0f)), 0.5f * p + 0.5f * r, 0.9f, 1.0f, n);
    else if (pln.entype == 2)
        set_frq_vol(r, 0.5f * p + 0.5f * r, 0.8f, 1.0f, n);
    else
        set_frq_vol(r, 0.5f * p + 0.5f * r, 0.5f, 1.0f, n);
}

void maintain_windrain_sound()
{
    float s = pln.Vne > 0.0f ? flt.vind / pln.Vne : 0.0f;
    set_frq_vol(s, s * s, 0.0f, 1.0f, SOUND_WIND);
    float k = (0.5f + 1.5f * s) * atm.rain_rat;
    set_frq_vol(k, k, 0.0f, 1.0f, SOUND_RAIN);
}

void play_thunder(float strength)
{
    if (!(strength >= 0.3f)) return;
    set_frq_vol(fltlim(strength, 0.3f, 1.0f), fltlim(strength, 0.0f, 1.0f), 0.0f, 1.0f, SOUND_THUNDER);
    play_buffer(SOUND_THUNDER, 0);
}

void beepme(int kind)
{
    if (msc.paused) return;
    if (kind == 8) play_buffer(SOUND_DOT, 0);
    if (kind == 9) play_buffer(SOUND_DASH, 0);
}

// Plays one voice warning and starts the quiet time before the next.
static void callout(int n)
{
    play_buffer(n, 0);
    last_callout = msc.elap_time;
}

void update_GPWS()
{
    if (!pln.bitchinbettyEQ || !msc.warn_bb || msc.paused) return;
    if (msc.elap_time - last_callout < CALLOUT_GAP && msc.elap_time >= last_callout) return;
    float h = (flt.h - env.localh - pln.mgearx * flt.sinthe + pln.mgearz * flt.costhe) * con.mtrstoft;
    float vs = flt.vu * con.msctofpm;
    if (h < 2500.0f) {
        float pull_up = -1500.0f + (-7000.0f + 1500.0f) * h / 2500.0f;
        float sink = -1000.0f + (-5000.0f + 1000.0f) * h / 2500.0f;
        if (vs < pull_up) return callout(SOUND_PULL_UP);
        if (vs < sink) return callout(SOUND_SINK_RATE);
        if (set.gear_handle == 0 && h < 500.0f && vs < 0.0f) {
            if (flt.vind < pln.Vfe) return callout(SOUND_TOO_LOW_GEAR);
            return callout(SOUND_TOO_LOW_TERRAIN);
        }
    }
    // Height callouts: each once per descent through its height, re-armed above it; when
    // several heights were passed during a quiet time only the lowest is spoken.
    static const float heights[3] = {50.0f, 25.0f, 10.0f};
    int say = -1;
    for (int k = 0; k < 3; k++) {
        if (h >= heights[k]) height_armed[k] = 1;
        else if (height_armed[k] && !flt.onsurface) say = k;
    }
    if (say < 0) return;
    for (int k = 0; k <= say; k++) height_armed[k] = 0;
    callout(SOUND_50_FT + say);
}

}  // namespace sylvair
