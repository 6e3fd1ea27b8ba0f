// sound_device.h -- the mixing sound device on OpenAL Soft: one buffer and one source per
// sound number with looping, stop, pitch and gain; a streaming source for speech; and the
// loopback device through which tests and the batch runner hear the mix.
#pragma once

#include "platform/wav_file.h"

namespace sylvair {

constexpr int SOUND_COUNT = 27;        // sound numbers 0..26
constexpr int SOUND_ALERT = 19;       // an alert box is shown
constexpr int SOUND_ABOUT = 20;       // the about box is shown
constexpr int LOOPBACK_RATE = 44100;   // Hz, the mono 16-bit mix of the loopback device

int MACIBM_sound_open();               // opens the device and its context; 1 on success
void dispose_sound();                  // releases the sources, buffers, context and device
// Creates the buffer and source of sound n from w; 0 when the device refuses it.
int MACIBM_sound_buffer(int n, const wav_sound& w);

// Play, stop and re-pitch act only while the device is open and the program runs with sound
// (msc.ready_to_update, msc.sound_avail, msc.sound_on); stopping needs only the device.
// A sound already playing keeps playing (only its loop flag changes); a stopped one starts
// from the beginning, a paused one goes on where it stood.
void MACIBM_sound_play(int n, int loop);
void MACIBM_sound_stop(int n);
// Playback rate in Hz and attenuation in hundredths of a decibel (-5000 is silence).
void MACIBM_sound_frq_vol(int n, int hz, int centibels);
int MACIBM_sound_playing(int n);       // 1 while sound n plays

// Around alerts, dialogs and sub-windows the simulation stands still: the first hold pauses
// the looping sounds, the last release lets them go on (one-shots play to their end).
void MACIBM_sound_hold();
void MACIBM_sound_release();
// The simulator's pause: 1 pauses every playing sound, 0 lets them go on.
void MACIBM_sound_pause(int paused);

// Speech: 16-bit mono samples queued on their own streaming source, played in order.
// Returns 0 when the device is closed or the queue is full.
int MACIBM_speech_queue(const short* samples, int count, int rate);
void MACIBM_speech_stop();
int MACIBM_speech_playing();

// Mixes the next frames of the loopback device into out (mono, LOOPBACK_RATE); 0 when the
// device is not a loopback device.
int MACIBM_sound_render(short* out, int frames);

}  // namespace sylvair
