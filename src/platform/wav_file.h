// wav_file.h -- the program's own RIFF/WAVE reader for the sound files, and the header
// writer shared by the sound generator and the batch runner's mix output.
#pragma once

#include <cstdio>

namespace sylvair {

// One PCM sound as read from a file. The samples stay in the reader's own memory until
// the next read.
struct wav_sound {
    int channels;                  // 1 or 2
    int bits;                      // 8 (unsigned) or 16 (signed, little-endian)
    int rate;                      // Hz
    const unsigned char* data;     // the samples in the file's layout
    int bytes;                     // whole frames only
};

constexpr int WAV_DATA_MAX = 8 << 20;   // bytes, the largest data chunk the reader holds
extern const char WAV_OPEN_FAILED[];    // the text read_wav gives when the file cannot be opened

// Reads a PCM WAV file into w: nullptr on success, otherwise the text saying what is wrong.
const char* read_wav(const char* path, wav_sound& w);

// Writes the 44-byte header of a PCM WAV file at the current position of f.
void write_wav_header(std::FILE* f, int channels, int bits, int rate, long data_bytes);

}  // namespace sylvair
