// sound.h -- the sound engine: the 27 sounds loaded at start-up, the engine, wind and rain
// loops that follow the flight, thunder, Morse beeps and the voice warning callouts. Every
// module plays sounds by number.
#pragma once

namespace sylvair {

// Sound numbers (19 alert and 20 about box are played by the alert itself).
constexpr int SOUND_RECIP = 0;        // aeroplane piston engine (loop)
constexpr int SOUND_TURBO = 1;        // aeroplane turboprop (loop)
constexpr int SOUND_JET = 2;          // jet (loop)
constexpr int SOUND_HELI_RECIP = 3;   // helicopter piston engine (loop)
constexpr int SOUND_HELI_TURBO = 4;   // helicopter turbine (loop)
constexpr int SOUND_WIND = 5;         // wind noise (loop)
constexpr int SOUND_RAIN = 6;         // rain on the windscreen (loop)
constexpr int SOUND_THUNDER = 7;
constexpr int SOUND_GEAR_MOTOR = 8;   // landing-gear handle moved
constexpr int SOUND_SQUEAK = 9;       // tyre touchdown
constexpr int SOUND_BOOM = 10;        // hard touchdown, crash
constexpr int SOUND_SINK_RATE = 11;   // callouts 11..17
constexpr int SOUND_PULL_UP = 12;
constexpr int SOUND_TOO_LOW_GEAR = 13;
constexpr int SOUND_TOO_LOW_TERRAIN = 14;
constexpr int SOUND_GLIDESLOPE = 15;
constexpr int SOUND_MINIMUMS = 16;
constexpr int SOUND_WIND_SHEAR = 17;
constexpr int SOUND_CAUTION = 18;     // master caution
constexpr int SOUND_STALL = 21;       // stall warning horn (loop)
constexpr int SOUND_50_FT = 22;       // height callouts 50, 25 and 10 ft
constexpr int SOUND_25_FT = 23;
constexpr int SOUND_10_FT = 24;
constexpr int SOUND_DOT = 25;         // Morse dot and marker beacon
constexpr int SOUND_DASH = 26;        // Morse dash and marker beacon

int init_sound();                     // opens the device and loads the 27 sounds; 1 on success
void fill_buffer(int n);              // loads sound n from its WAV file (exit alert on failure)
void play_buffer(int n, int loop);
void stop_buffer(int n);
// Frequency ratio f (1 plays at 22050 Hz), loudness v scaled between lo and hi.
void set_frq_vol(float f, float v, float lo, float hi, int n);
int ret_engsnd_en();                  // the engine sound of the loaded aircraft
int rain_on_aircraft();               // 1 while rain falls on the aircraft
void play_engine_and_windrain();
void stop_engine_and_windrain();
void maintain_engine_sound();         // each event tick: pitch and loudness from the engines
void maintain_windrain_sound();       // each event tick: wind and rain from airspeed and rain
void play_thunder(float strength);    // strike strength 0..1
void beepme(int kind);                // 8 a Morse dot, 9 a dash
void update_GPWS();                   // each frame: the voice warning callouts

}  // namespace sylvair
