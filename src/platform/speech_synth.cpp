// speech_synth.cpp -- espeak-ng in synchronous mode behind a one-slot pipeline: a message queue
// of texts, the samples of the message being spoken, and (windowed program only) a worker
// thread that renders them while the frame loop goes on.
#include "platform/speech_synth.h"

#include <espeak-ng/speak_lib.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/backend.h"
#include "platform/sound_device.h"

namespace sylvair {

constexpr int TEXT_QUEUE = 8;
constexpr int TEXT_LEN = 400;

static std::mutex lock;
static std::condition_variable wake;
static int ready;                    // espeak-ng answered and a voice was chosen
static int tried;                    // set-up is tried once per process
static int rate = 22050;
static int threaded;                 // a worker renders (windowed program)

static char texts[TEXT_QUEUE][TEXT_LEN];  // waiting messages, oldest at head
static int text_head, text_count;

static short pcm[SPEECH_MAX_SAMPLES];     // the message being spoken
static int pcm_len, pcm_sent, rendering;

// Where the callback writes: the render target and its fill, guarded by lock.
static short* target;
static int* target_len;
static int target_max;

static int collect(short* samples, int count, espeak_EVENT*)
{
    std::lock_guard<std::mutex> g(lock);
    for (int i = 0; samples && i < count && *target_len < target_max; i++) target[(*target_len)++] = samples[i];
    return 0;
}

static void synthesise(const char* text, short* out, int* len, int max)
{
    {
        std::lock_guard<std::mutex> g(lock);
        target = out;
        target_len = len;
        target_max = max;
    }
    espeak_Synth(text, std::strlen(text) + 1, 0, POS_CHARACTER, 0, espeakCHARS_AUTO, nullptr, nullptr);
    espeak_Synchronize();
}

static void worker()
{
    char text[TEXT_LEN];
    for (;;) {
        {
            std::unique_lock<std::mutex> g(lock);
            // The next message waits until the last one's samples have all gone to the device.
            wake.wait(g, [] { return text_count > 0 && pcm_sent >= pcm_len; });
            std::memcpy(text, texts[text_head], TEXT_LEN);
            text_head = (text_head + 1) % TEXT_QUEUE;
            text_count--;
            pcm_len = pcm_sent = 0;
            rendering = 1;
        }
        synthesise(text, pcm, &pcm_len, SPEECH_MAX_SAMPLES);
        std::lock_guard<std::mutex> g(lock);
        rendering = 0;
    }
}

int MACIBM_speech_init()
{
    if (!backend_speech()) return 0;
    if (tried) return ready;
    tried = 1;
    int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, 0);
    if (r <= 0) return 0;
    rate = r;
    espeak_SetSynthCallback(collect);
    espeak_VOICE v;
    std::memset(&v, 0, sizeof v);
    v.languages = "en-us";
    v.gender = 1;
    v.age = 30;
    if (espeak_SetVoiceByProperties(&v) != EE_OK && espeak_SetVoiceByName("en-us") != EE_OK) return 0;
    ready = 1;
    if (backend_interactive()) {
        threaded = 1;
        std::thread(worker).detach();
    }
    return 1;
}

int MACIBM_speech_say(const char* text)
{
    if (!ready) return 0;
    if (!threaded) {
        int n = 0;
        synthesise(text, pcm, &n, SPEECH_MAX_SAMPLES);
        return n <= 0 || MACIBM_speech_queue(pcm, n, rate);
    }
    {
        std::lock_guard<std::mutex> g(lock);
        if (text_count >= TEXT_QUEUE) return 0;
        char* slot = texts[(text_head + text_count) % TEXT_QUEUE];
        std::strncpy(slot, text, TEXT_LEN - 1);
        slot[TEXT_LEN - 1] = 0;
        text_count++;
    }
    wake.notify_one();
    return 1;
}

void MACIBM_speech_pump()
{
    if (!threaded) return;
    int finished = 0;
    {
        std::lock_guard<std::mutex> g(lock);
        int waiting = pcm_len - pcm_sent;
        // Quarter-second pieces keep the device's few speech buffers busy without starving it.
        if (waiting <= 0 || (rendering && waiting < rate / 4)) return;
        if (MACIBM_speech_queue(pcm + pcm_sent, waiting, rate)) pcm_sent = pcm_len;
        finished = !rendering && pcm_sent >= pcm_len;
    }
    if (finished) wake.notify_one();
}

int speech_render(const char* text, short* out, int max)
{
    if (!ready || max <= 0) return 0;
    int n = 0;
    synthesise(text, out, &n, max);
    return n;
}

int speech_rate() { return rate; }

}  // namespace sylvair
