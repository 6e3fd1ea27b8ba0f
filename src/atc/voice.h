// voice.h -- the controller's voice: each message stored in atc.response, shown as text over
// the outside view and spoken through the speech engine; the start-up of that engine.
#pragma once

namespace sylvair {

int initspeechsynth();               // 1 when a speech voice was selected
void speakstring(const char* text);  // stores, shows and speaks one message
// Messages said since start-up, and one of the last eight by its number (1 is the first);
// null when it is no longer kept. The batch runner prints them.
int atc_message_count();
const char* atc_message(int number);
void reset_voice();

}  // namespace sylvair
