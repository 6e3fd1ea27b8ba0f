// speech_synth.h -- text to speech on espeak-ng: English text rendered to 16-bit mono PCM and
// streamed through the sound device's speech source. In the windowed program synthesis runs on
// a worker thread and the frame loop only hands finished samples on; the headless backend
// synthesises at once, so batch runs hear every message at the frame it was said.
#pragma once

namespace sylvair {

constexpr int SPEECH_MAX_SAMPLES = 22050 * 45;  // the longest message, 45 s at espeak-ng's rate

// Sets up espeak-ng with a US English voice (male, age 30) once; 1 when a voice was selected
// and the backend offers speech.
int MACIBM_speech_init();
// Queues text to be spoken after what is already queued; 0 when speech is not set up or the
// queue is full.
int MACIBM_speech_say(const char* text);
// Once a frame: hands synthesised samples to the sound device.
void MACIBM_speech_pump();
// Renders text to PCM at once (out holds max samples); the sample count, 0 without speech.
int speech_render(const char* text, short* out, int max);
int speech_rate();  // Hz of the rendered samples

}  // namespace sylvair
