// wav_file_test.cpp -- the WAV reader: a good file with extra chunks, and a table of broken
// files each refused with its own text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/wav_file.h"
#include "support/sandbox.h"

namespace sylvair {
namespace {

// Encodes the low 32 bits of v as four little-endian bytes, the byte order of every size and rate
// field in a RIFF file; for example, 6 becomes 06 00 00 00.
std::string u32(unsigned long v)
{
    std::string s(4, '\0');
    // Byte k takes bits 8k to 8k+7, so k = 0 holds the lowest byte.
    for (int k = 0; k < 4; k++) s[static_cast<size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xff);
    return s;
}

// Builds a chunk as a four-character id, the body length from u32, then the body. No pad byte is
// added, so a caller with an odd-length body must append the zero byte itself, as the first test
// does after "junk".
std::string chunk(const char* id, const std::string& body) { return std::string(id, 4) + u32(body.size()) + body; }

// A format chunk body: tag, channels, rate, block align, bits.
std::string fmt_body(int tag, int channels, int rate, int block, int bits)
{
    // Each one-byte field is followed by a zero, so tag, channels, block and bits must each fit in
    // one byte. Rate gets the full four bytes.
    std::string s;
    s += static_cast<char>(tag);
    s += '\0';
    s += static_cast<char>(channels);
    s += '\0';
    s += u32(static_cast<unsigned long>(rate));
    // The byte-rate field is rate times block align; for example, 22050 * 2 gives 44100.
    s += u32(static_cast<unsigned long>(rate * block));
    s += static_cast<char>(block);
    s += '\0';
    s += static_cast<char>(bits);
    s += '\0';
    return s;
}

// The RIFF size counts the four "WAVE" bytes plus everything after them, hence the 4 +
// body.size().
std::string riff(const std::string& body) { return "RIFF" + u32(4 + body.size()) + "WAVE" + body; }

class wav_file : public sandbox {
protected:
    std::string write(const std::string& bytes)
    {
        // Every call writes the same test.wav, so each table case below replaces the file of the
        // one before.
        std::string path = std::string(dir) + "test.wav";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    }
};

TEST_F(wav_file, reads_pcm_past_other_chunks)
{
    // An odd-sized chunk before the format (padded to even), a list chunk between format
    // and data, and a data size that is not whole frames (the odd byte is dropped).
    std::string pcm("\x01\x00\xff\x7f\x00\x80", 6);
    // The "junk" body has 3 bytes plus the one pad byte. The data chunk holds 7 bytes, the six
    // sample bytes and 0x05. With block align 2, that is three whole frames plus one stray byte.
    std::string bytes = riff(chunk("junk", "abc") + std::string(1, '\0') + chunk("fmt ", fmt_body(1, 1, 22050, 2, 16)) +
                             chunk("LIST", "INFOxxxx") + chunk("data", pcm + "\x05"));
    wav_sound w;
    // A null return means success; any other value is the error text.
    ASSERT_EQ(read_wav(write(bytes).c_str(), w), nullptr);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.rate, 22050);
    // Seven data bytes rounded down to whole 2-byte frames leaves 6, so the trailing 0x05 is not
    // kept.
    ASSERT_EQ(w.bytes, 6);
    EXPECT_EQ(std::memcmp(w.data, pcm.data(), 6), 0);
}

TEST_F(wav_file, broken_files_are_refused)
{
    // good_fmt (mono, 16-bit, block align 2) and a 100-byte data chunk are shared by the cases
    // that should fail only at the point under test.
    std::string good_fmt = chunk("fmt ", fmt_body(1, 1, 22050, 2, 16));
    std::string data = chunk("data", std::string(100, '\x10'));
    struct {
        const char* what;
        std::string bytes;
        const char* error;
    } const cases[] = {
        {"empty file", "", "This is not a WAVE file."},
        {"short header", "RIFF\x10\0", "This is not a WAVE file."},
        {"not RIFF", "RIFX" + u32(100) + "WAVE" + good_fmt + data, "This is not a WAVE file."},
        {"not WAVE", "RIFF" + u32(100) + "AVI " + good_fmt + data, "This is not a WAVE file."},
        {"no format chunk", riff(data), "WAVE file is corrupted."},
        {"chunk size past the end", riff("junk" + u32(0xFFFFFFF0ul) + good_fmt + data),
         "WAVE file is corrupted."},
        {"format chunk cut short", riff("fmt " + u32(16) + "\x01\x00\x01\x00"), "Failed to read format chunk opening sound."},
        {"format chunk too small", riff(chunk("fmt ", "\x01\x00\x01\x00") + data), "WAVE file is corrupted."},
        {"format chunk too big to hold", riff("fmt " + u32(5000000) + std::string(32, '\0')), "Out of memory opening sound."},
        {"wrong format tag", riff(chunk("fmt ", fmt_body(3, 1, 22050, 4, 32)) + data), "The sound file is not a PCM file."},
        {"zero channels", riff(chunk("fmt ", fmt_body(1, 0, 22050, 0, 16)) + data), "WAVE file is corrupted."},
        {"three channels", riff(chunk("fmt ", fmt_body(1, 3, 22050, 6, 16)) + data), "WAVE file is corrupted."},
        {"12 bits", riff(chunk("fmt ", fmt_body(1, 1, 22050, 2, 12)) + data), "WAVE file is corrupted."},
        {"zero rate", riff(chunk("fmt ", fmt_body(1, 1, 0, 2, 16)) + data), "WAVE file is corrupted."},
        {"block align wrong", riff(chunk("fmt ", fmt_body(1, 2, 22050, 2, 16)) + data), "WAVE file is corrupted."},
        {"no data chunk", riff(good_fmt + chunk("LIST", "abcd")), "WAVE file has no data chunk."},
        {"data before format", riff(data + good_fmt), "WAVE file has no data chunk."},
        {"empty data", riff(good_fmt + chunk("data", "")), "The sound-file data chunk has no data."},
        {"less than one frame", riff(good_fmt + chunk("data", "\x01")), "The sound-file data chunk has no data."},
        {"data size past the end", riff(good_fmt + "data" + u32(1000) + std::string(10, '\0')),
         "Failed to read data chunk opeing sound."},
        {"data too big to hold", riff(good_fmt + "data" + u32(0xFFFFFFF0ul) + std::string(10, '\0')),
         "Out of memory opening sound."},
    };
    // SCOPED_TRACE names the case in any failure. ASSERT_NE ends the whole test at the first case
    // that is accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wav_sound w;
        const char* error = read_wav(write(c.bytes).c_str(), w);
        ASSERT_NE(error, nullptr);
        EXPECT_STREQ(error, c.error);
    }
    wav_sound w;
    // A path that was never written fails at the open, before any header check, and returns the
    // WAV_OPEN_FAILED text.
    EXPECT_EQ(read_wav((std::string(dir) + "missing.wav").c_str(), w), WAV_OPEN_FAILED);
}

}  // namespace
}  // namespace sylvair
