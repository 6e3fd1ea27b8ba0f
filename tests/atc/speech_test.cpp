// speech_test.cpp -- espeak-ng renders the controller's English to PCM; a longer message takes
// longer to say. Skipped where the machine has no speech engine.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/speech_synth.h"
#include "support/sandbox.h"

namespace sylvair {
namespace {

class speech : public sandbox {};

TEST_F(speech, rendered_length_grows_with_the_text)
{
    headless_set_speech(1);
    int ok = MACIBM_speech_init();
    headless_set_speech(0);
    if (!ok) GTEST_SKIP() << "no speech engine on this machine";
    static std::vector<short> pcm(SPEECH_MAX_SAMPLES);
    int rate = speech_rate();
    ASSERT_GT(rate, 8000);
    int short_n = speech_render("taxi runway 2 4.", pcm.data(), SPEECH_MAX_SAMPLES);
    int peak = 0;
    for (int i = 0; i < short_n; i++) peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
    int long_n = speech_render("november one two x ray turn left heading 2 7 5 descend and maintain 3900 feet "
                               "vectors KDST 26R ILS, if you would like another approach instead just tell me.",
                               pcm.data(), SPEECH_MAX_SAMPLES);
    EXPECT_GT(short_n, rate / 2);       // at least half a second
    EXPECT_LT(short_n, 5 * rate);
    EXPECT_GT(peak, 1000);              // audible, not silence
    EXPECT_GT(long_n, 3 * short_n);
    // A buffer too small for the message holds its beginning.
    EXPECT_EQ(speech_render("taxi runway 2 4.", pcm.data(), 1000), 1000);
}

}  // namespace
}  // namespace sylvair
