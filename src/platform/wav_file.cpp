// wav_file.cpp -- reads PCM WAV files chunk by chunk (RIFF "WAVE", then "fmt ", then
// "data"), checking every size against the file, and writes WAV headers.
#include "platform/wav_file.h"

#include <cstring>

namespace sylvair {

const char WAV_OPEN_FAILED[] = "Failed to open sound file:";

constexpr long FMT_MAX = 1024;  // bytes, the largest format chunk the reader holds

static unsigned char fmt_buf[FMT_MAX];
static unsigned char data_buf[WAV_DATA_MAX];

static unsigned le16(const unsigned char* p) { return p[0] | p[1] << 8; }
static unsigned long le32(const unsigned char* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<unsigned long>(p[3]) << 24;
}

// Walks the chunks from pos up to end looking for id; on success the file stands at the
// chunk's data and its size is returned through size. Chunks are padded to even sizes.
static int find_chunk(std::FILE* f, const char* id, long long& pos, long long end, unsigned long& size)
{
    unsigned char head[8];
    while (pos + 8 <= end) {
        if (std::fseek(f, static_cast<long>(pos), SEEK_SET) != 0 || std::fread(head, 1, 8, f) != 8) return 0;
        size = le32(head + 4);
        if (std::memcmp(head, id, 4) == 0) {
            pos += 8;
            return 1;
        }
        pos += 8 + static_cast<long long>(size) + (size & 1);
    }
    return 0;
}

static const char* read_open_file(std::FILE* f, wav_sound& w)
{
    std::fseek(f, 0, SEEK_END);
    long long file_end = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);

    unsigned char riff[12];
    if (std::fread(riff, 1, 12, f) != 12 || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return "This is not a WAVE file.";
    long long riff_end = 8 + static_cast<long long>(le32(riff + 4));
    if (riff_end > file_end) riff_end = file_end;

    long long pos = 12;
    unsigned long size = 0;
    if (!find_chunk(f, "fmt ", pos, riff_end, size)) return "WAVE file is corrupted.";
    if (size > FMT_MAX) return "Out of memory opening sound.";
    if (std::fread(fmt_buf, 1, size, f) != size) return "Failed to read format chunk opening sound.";
    if (size < 16) return "WAVE file is corrupted.";
    if (le16(fmt_buf) != 1) return "The sound file is not a PCM file.";
    w.channels = static_cast<int>(le16(fmt_buf + 2));
    w.rate = static_cast<int>(le32(fmt_buf + 4));
    int block = static_cast<int>(le16(fmt_buf + 12));
    w.bits = static_cast<int>(le16(fmt_buf + 14));
    // The format must be one a sound buffer can take: mono or stereo, 8 or 16 bits.
    if (w.channels < 1 || w.channels > 2 || (w.bits != 8 && w.bits != 16) || w.rate < 100 || w.rate > 200000 ||
        block != w.channels * w.bits / 8)
        return "WAVE file is corrupted.";

    pos += static_cast<long long>(size) + (size & 1);
    if (!find_chunk(f, "data", pos, riff_end, size)) return "WAVE file has no data chunk.";
    if (size == 0) return "The sound-file data chunk has no data.";
    if (size > static_cast<unsigned long>(WAV_DATA_MAX)) return "Out of memory opening sound.";
    if (std::fread(data_buf, 1, size, f) != size) return "Failed to read data chunk opeing sound.";
    w.bytes = static_cast<int>(size) - static_cast<int>(size) % block;
    if (w.bytes == 0) return "The sound-file data chunk has no data.";
    w.data = data_buf;
    return nullptr;
}

const char* read_wav(const char* path, wav_sound& w)
{
    std::memset(&w, 0, sizeof w);
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return WAV_OPEN_FAILED;
    const char* error = read_open_file(f, w);
    std::fclose(f);
    return error;
}

static void put32(unsigned char* p, unsigned long v)
{
    for (int k = 0; k < 4; k++) p[k] = static_cast<unsigned char>(v >> (8 * k));
}

void write_wav_header(std::FILE* f, int channels, int bits, int rate, long data_bytes)
{
    unsigned char h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0};
    int block = channels * bits / 8;
    put32(h + 4, static_cast<unsigned long>(36 + data_bytes));
    h[22] = static_cast<unsigned char>(channels);
    put32(h + 24, static_cast<unsigned long>(rate));
    put32(h + 28, static_cast<unsigned long>(rate * block));
    h[32] = static_cast<unsigned char>(block);
    h[34] = static_cast<unsigned char>(bits);
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, static_cast<unsigned long>(data_bytes));
    std::fwrite(h, 1, sizeof h, f);
}

}  // namespace sylvair
