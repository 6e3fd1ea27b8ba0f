// voice.cpp -- the controller's messages: kept in atc.response (and a short log), timed on the
// screen and handed to the speech engine.
#include "atc/voice.h"

#include <cstring>

#include "atc/atc_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform.h"
#include "platform/speech_synth.h"

namespace sylvair {

constexpr int LOG_DIM = 8;

static char message_log[LOG_DIM][400];
static int messages;

// Speech plays through the program's sound device: without one there is no voice.
int initspeechsynth() { return msc.sound_avail && MACIBM_speech_init(); }

void speakstring(const char* text)
{
    std::strncpy(atc.response, text, sizeof atc.response - 1);
    atc.response[sizeof atc.response - 1] = 0;
    C_to_C(atc.response, message_log[messages % LOG_DIM]);
    messages++;
    // A message stays up for a tenth of a second per character.
    if (atc.text_out) atc.response_timeout = msc.elap_time + 0.1f * static_cast<float>(std::strlen(atc.response));
    if (msc.speech_avail && atc.voice_out && !MACIBM_speech_say(atc.response))
        MACIBM_alert("Can't speak ATC command!", "", "", "", 0);
}

int atc_message_count() { return messages; }

const char* atc_message(int number)
{
    if (number < 1 || number > messages || number <= messages - LOG_DIM) return nullptr;
    return message_log[(number - 1) % LOG_DIM];
}

void reset_voice() { messages = 0; }

}  // namespace sylvair
