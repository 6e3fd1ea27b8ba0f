// sound_device.cpp -- the 27 numbered sounds and the speech stream on OpenAL Soft. Each
// sound number owns one buffer and one non-positional source; pitch is the playback rate
// over the buffer's own rate, gain the attenuation in hundredths of a decibel.
#include "platform/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

#include "core/records.h"
#include "platform/backend.h"

namespace sylvair {

// Plays numbered sounds and a speech stream through OpenAL, on either the default output or a
// loopback device whose samples the program renders itself. MACIBM_sound_open must run first, and
// it tears down any earlier device. MACIBM_sound_buffer then gives each sound number its own
// buffer and source, on which play, stop and frq_vol act. Holds nest and pause only playing loops,
// while the pause pauses everything playing; two bitmasks of sound numbers record what each
// paused. Speech uses one source fed from a fixed pool of buffers that are reclaimed as they
// finish.
constexpr int SPEECH_BUFFERS = 32;

static ALCdevice* device;
static ALCcontext* context;
// Nonzero only for a loopback device, the one case in which MACIBM_sound_render produces samples.
static int loopback;
static ALuint buffers[SOUND_COUNT], sources[SOUND_COUNT];
// The rate each buffer was loaded at; frq_vol divides the wanted rate by it to get the pitch.
static int buffer_rate[SOUND_COUNT];
static int loaded[SOUND_COUNT];
static unsigned held, paused;         // bit n: sound n was paused by a hold, by the pause
// Nesting count of MACIBM_sound_hold; only the outermost hold and release act.
static int hold_depth;
static ALuint speech_source, speech_buffers[SPEECH_BUFFERS];
static int speech_free[SPEECH_BUFFERS];  // buffers not queued
// Nonzero once the speech source and buffers were generated without error; the speech calls do
// nothing otherwise.
static int speech_ready;

// Calls on a number outside 0..SOUND_COUNT-1, or one never loaded, are ignored.
static int usable(int n) { return device && n >= 0 && n < SOUND_COUNT && loaded[n]; }
// Play and frq_vol act only while the program updates and sound is both available and switched on.
static int live() { return msc.ready_to_update && msc.sound_avail && msc.sound_on; }

static ALint state_of(int n)
{
    ALint s = AL_STOPPED;
    alGetSourcei(sources[n], AL_SOURCE_STATE, &s);
    return s;
}

static ALint looping(int n)
{
    ALint l = AL_FALSE;
    alGetSourcei(sources[n], AL_LOOPING, &l);
    return l;
}

int MACIBM_sound_open()
{
    // Reopening starts clean: every sound of the previous device is freed, so sounds must be
    // buffered again after each open.
    dispose_sound();
    int kind = backend_sound_device();
    if (kind == SOUND_LOOPBACK) {
        device = alcLoopbackOpenDeviceSOFT(nullptr);
        // Loopback mixes mono 16-bit at LOOPBACK_RATE, the layout MACIBM_sound_render writes into
        // its short array.
        const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                ALC_FREQUENCY, LOOPBACK_RATE, 0};
        if (device) context = alcCreateContext(device, attrs);
    } else if (kind == SOUND_OUTPUT) {
        device = alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, nullptr);
    }
    // A device without a context, or with one that cannot be made current, is closed again; an
    // unknown device kind leaves context null and ends here too.
    if (!context || !alcMakeContextCurrent(context)) {
        dispose_sound();
        return 0;
    }
    loopback = kind == SOUND_LOOPBACK;
    alGenSources(1, &speech_source);
    alGenBuffers(SPEECH_BUFFERS, speech_buffers);
    alSourcei(speech_source, AL_SOURCE_RELATIVE, AL_TRUE);
    // A failed speech setup does not fail the open; sounds still work.
    speech_ready = alGetError() == AL_NO_ERROR;
    for (int k = 0; k < SPEECH_BUFFERS; k++) speech_free[k] = 1;
    return 1;
}

void dispose_sound()
{
    // Hold and pause state are cleared even when no device is open.
    held = paused = 0;
    hold_depth = 0;
    if (!device) return;
    for (int n = 0; n < SOUND_COUNT; n++) {
        if (!loaded[n]) continue;
        alSourceStop(sources[n]);
        alDeleteSources(1, &sources[n]);
        alDeleteBuffers(1, &buffers[n]);
        loaded[n] = 0;
    }
    if (speech_ready) {
        alSourceStop(speech_source);
        // Setting the buffer to 0 on the stopped source unqueues every speech buffer, which OpenAL
        // requires before they can be deleted.
        alSourcei(speech_source, AL_BUFFER, 0);
        alDeleteSources(1, &speech_source);
        alDeleteBuffers(SPEECH_BUFFERS, speech_buffers);
        speech_ready = 0;
    }
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

int MACIBM_sound_buffer(int n, const wav_sound& w)
{
    if (!device || n < 0 || n >= SOUND_COUNT) return 0;
    // Replacing a loaded number frees its old source and buffer first; a failure below leaves the
    // number unloaded.
    if (loaded[n]) {
        alDeleteSources(1, &sources[n]);
        alDeleteBuffers(1, &buffers[n]);
        loaded[n] = 0;
    }
    // Anything but two channels is treated as mono, and anything but 16 bits as 8-bit.
    ALenum format = w.channels == 2 ? (w.bits == 16 ? AL_FORMAT_STEREO16 : AL_FORMAT_STEREO8)
                                    : (w.bits == 16 ? AL_FORMAT_MONO16 : AL_FORMAT_MONO8);
    // Clears any stale error so that the checks below report only these calls.
    alGetError();
    alGenBuffers(1, &buffers[n]);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffers[n], format, w.data, w.bytes, w.rate);
    alGenSources(1, &sources[n]);
    // This check also catches an error from alBufferData above.
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffers[n]);
        return 0;
    }
    // Heard from the listener's own place: no panning, no distance attenuation.
    alSourcei(sources[n], AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(sources[n], AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(sources[n], AL_ROLLOFF_FACTOR, 0.0f);
    alSourcei(sources[n], AL_BUFFER, static_cast<ALint>(buffers[n]));
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &sources[n]);
        alDeleteBuffers(1, &buffers[n]);
        return 0;
    }
    // E.g. a 22050 Hz buffer later asked for 44100 Hz plays at pitch 2.
    buffer_rate[n] = w.rate;
    loaded[n] = 1;
    return 1;
}

void MACIBM_sound_play(int n, int loop)
{
    if (!usable(n) || !live()) return;
    alSourcei(sources[n], AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // A sound already playing carries on where it is and only its looping flag changes; clearing
    // its hold and pause bits keeps a later release or unpause from acting on it.
    if (state_of(n) != AL_PLAYING) alSourcePlay(sources[n]);
    held &= ~(1u << n);
    paused &= ~(1u << n);
}

void MACIBM_sound_stop(int n)
{
    if (!usable(n)) return;
    alSourceStop(sources[n]);
    held &= ~(1u << n);
    paused &= ~(1u << n);
}

void MACIBM_sound_frq_vol(int n, int hz, int centibels)
{
    if (!usable(n) || !live()) return;
    // Gain is 10^(centibels / 2000), since the unit is hundredths of a decibel: -600 gives about
    // 0.50 and 0 gives 1, while -5000 or below is silence.
    float gain = centibels <= -5000 ? 0.0f : std::pow(10.0f, static_cast<float>(centibels) / 2000.0f);
    alSourcef(sources[n], AL_GAIN, gain);
    alSourcef(sources[n], AL_PITCH, static_cast<float>(hz) / static_cast<float>(buffer_rate[n]));
}

int MACIBM_sound_playing(int n) { return usable(n) && state_of(n) == AL_PLAYING; }

// Lets go of the sounds in mask: on where sound is wanted, stopped otherwise.
static void let_go(unsigned mask)
{
    for (int n = 0; n < SOUND_COUNT; n++) {
        // Only sounds still paused are touched, so a sound stopped or restarted meanwhile is left
        // alone.
        if (!(mask & (1u << n)) || !usable(n) || state_of(n) != AL_PAUSED) continue;
        if (live())
            alSourcePlay(sources[n]);
        else
            alSourceStop(sources[n]);
    }
}

void MACIBM_sound_hold()
{
    if (hold_depth++ > 0) return;
    for (int n = 0; n < SOUND_COUNT; n++) {
        // Only playing loops are paused; one-shot sounds finish on their own.
        if (!usable(n) || state_of(n) != AL_PLAYING || !looping(n)) continue;
        alSourcePause(sources[n]);
        held |= 1u << n;
    }
}

void MACIBM_sound_release()
{
    // A release without a matching hold is ignored.
    if (hold_depth == 0 || --hold_depth > 0) return;
    // Sounds also paused by the pause stay paused until the pause ends.
    let_go(held & ~paused);
    held = 0;
}

void MACIBM_sound_pause(int pause)
{
    if (!pause) {
        // Each paused sound plays or stops depending on whether sound is live at this moment.
        let_go(paused);
        paused = 0;
        return;
    }
    for (int n = 0; n < SOUND_COUNT; n++) {
        if (!usable(n)) continue;
        if (state_of(n) == AL_PLAYING) {
            alSourcePause(sources[n]);
            paused |= 1u << n;
        } else if (held & (1u << n)) {
            paused |= 1u << n;  // a held loop stays paused until the pause ends
        }
    }
}

// Takes finished buffers off the speech source so that they can be filled again.
static void reclaim_speech()
{
    ALint done = 0;
    alGetSourcei(speech_source, AL_BUFFERS_PROCESSED, &done);
    // Each processed buffer is unqueued one at a time and matched back to its slot in the pool.
    while (done-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(speech_source, 1, &b);
        for (int k = 0; k < SPEECH_BUFFERS; k++)
            if (speech_buffers[k] == b) speech_free[k] = 1;
    }
}

int MACIBM_speech_queue(const short* samples, int count, int rate)
{
    // Empty chunks and rates under 100 Hz are refused.
    if (!device || !speech_ready || count <= 0 || rate < 100) return 0;
    reclaim_speech();
    for (int k = 0; k < SPEECH_BUFFERS; k++) {
        if (!speech_free[k]) continue;
        // Each chunk takes one free buffer; alBufferData copies the samples, so the caller may
        // reuse its array after return.
        alBufferData(speech_buffers[k], AL_FORMAT_MONO16, samples, count * static_cast<int>(sizeof(short)), rate);
        alSourceQueueBuffers(speech_source, 1, &speech_buffers[k]);
        speech_free[k] = 0;
        ALint s = AL_STOPPED;
        alGetSourcei(speech_source, AL_SOURCE_STATE, &s);
        // The source restarts if it had run dry, so playback resumes after a gap between chunks.
        if (s != AL_PLAYING) alSourcePlay(speech_source);
        return 1;
    }
    // With all 32 buffers still queued, the chunk is dropped and 0 is returned.
    return 0;
}

void MACIBM_speech_stop()
{
    if (!device || !speech_ready) return;
    alSourceStop(speech_source);
    // Stopping marks every queued buffer as processed, so reclaiming frees the whole pool.
    reclaim_speech();
}

int MACIBM_speech_playing()
{
    if (!device || !speech_ready) return 0;
    ALint s = AL_STOPPED;
    alGetSourcei(speech_source, AL_SOURCE_STATE, &s);
    return s == AL_PLAYING;
}

int MACIBM_sound_render(short* out, int frames)
{
    if (!device || !loopback || frames <= 0) return 0;
    // Mixes frames mono 16-bit samples into out; the caller must supply room for that many.
    alcRenderSamplesSOFT(device, out, frames);
    return 1;
}

}  // namespace sylvair
