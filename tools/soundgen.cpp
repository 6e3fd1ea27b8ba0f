// soundgen.cpp -- generates the 27 sounds of the program folder as 22050 Hz 16-bit mono PCM
// WAV files: engine, rotor, wind, rain and mechanical sounds synthesised from fixed seeds,
// the voice callouts spoken by espeak-ng, Morse tones. Every loop is built from parts that
// repeat exactly over the loop's length (whole engine cycles, noise filtered around the
// loop), so its last sample joins its first without a click.
// Usage: soundgen OUTPUT_FOLDER
#include <espeak-ng/speak_lib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/wav_file.h"

namespace {

constexpr double FS = 22050.0;  // Hz, the rate every sound is recorded for
constexpr double PI = 3.14159265358979323846;
using wave = std::vector<double>;

unsigned long long rng_state = 0x9E3779B97F4A7C15ull;
void seed(unsigned long long s) { rng_state = s * 0x9E3779B97F4A7C15ull + 1; }
double uniform()  // -1..1
{
    rng_state ^= rng_state << 13;
    rng_state ^= rng_state >> 7;
    rng_state ^= rng_state << 17;
    return static_cast<double>(rng_state >> 11) / static_cast<double>(1ull << 52) - 1.0;
}

wave noise(int n)
{
    wave w(static_cast<size_t>(n));
    for (double& x : w) x = uniform();
    return w;
}

// A second-order section of the audio equaliser cookbook.
struct biquad {
    double b0, b1, b2, a1, a2;
};

enum filter_kind { LOWPASS, HIGHPASS, BANDPASS };

biquad design(filter_kind kind, double hz, double q)
{
    double w = 2.0 * PI * hz / FS, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    double a0 = 1.0 + alpha;
    biquad f{};
    if (kind == LOWPASS) {
        f.b0 = f.b2 = (1.0 - c) / 2.0 / a0;
        f.b1 = (1.0 - c) / a0;
    } else if (kind == HIGHPASS) {
        f.b0 = f.b2 = (1.0 + c) / 2.0 / a0;
        f.b1 = -(1.0 + c) / a0;
    } else {
        f.b0 = alpha / a0;
        f.b1 = 0.0;
        f.b2 = -alpha / a0;
    }
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alpha) / a0;
    return f;
}

// Filters w in place; a circular filter runs three laps round the loop and keeps the last,
// so the filter's state at the end of the loop is the state its start was computed with.
void filter(wave& w, filter_kind kind, double hz, double q, bool circular)
{
    biquad f = design(kind, hz, q);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int laps = circular ? 3 : 1;
    wave out(w.size());
    for (int lap = 0; lap < laps; lap++) {
        for (size_t i = 0; i < w.size(); i++) {
            double y = f.b0 * w[i] + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
            x2 = x1;
            x1 = w[i];
            y2 = y1;
            y1 = y;
            out[i] = y;
        }
    }
    w = out;
}

void mix(wave& to, const wave& from, double gain)
{
    for (size_t i = 0; i < to.size() && i < from.size(); i++) to[i] += gain * from[i];
}

// Adds a sinusoid of a whole number of cycles over the loop (so it repeats exactly).
void add_cycles(wave& w, double cycles, double amp, double phase)
{
    double n = static_cast<double>(w.size());
    for (size_t i = 0; i < w.size(); i++) w[i] += amp * std::sin(2.0 * PI * cycles * static_cast<double>(i) / n + phase);
}

// Adds a band-limited buzz: harmonics 1..count of a fundamental with a whole number of
// cycles over the loop, amplitude falling as 1/k^slope.
void add_buzz(wave& w, double cycles, int count, double amp, double slope)
{
    for (int k = 1; k <= count; k++) {
        if (cycles * k / static_cast<double>(w.size()) > 0.45) break;  // below the Nyquist limit
        add_cycles(w, cycles * k, amp / std::pow(k, slope), 0.7 * k * k);
    }
}

// Adds a damped pulse starting at the fractional sample start, wrapping round the loop.
// The pulse is a sum of decaying resonances (hz, seconds to fall by e).
struct resonance {
    double hz, tau, amp;
};
void add_pulse(wave& w, double start, double amp, const resonance* parts, int count, double length_s, bool wrap)
{
    int first = static_cast<int>(std::ceil(start));
    int len = static_cast<int>(length_s * FS);
    int n = static_cast<int>(w.size());
    for (int j = 0; j < len; j++) {
        int i = first + j;
        if (wrap) i %= n;
        if (i < 0 || i >= n) continue;
        double t = (first + j - start) / FS;
        double v = 0.0;
        for (int k = 0; k < count; k++) v += parts[k].amp * std::exp(-t / parts[k].tau) * std::sin(2.0 * PI * parts[k].hz * t);
        w[static_cast<size_t>(i)] += amp * v;
    }
}

// Multiplies w by a periodic envelope: 1 + depth * a pulse of each period starting at the
// period's beginning and decaying with tau.
void pulse_envelope(wave& w, double period, double tau, double depth)
{
    for (size_t i = 0; i < w.size(); i++) {
        double t = std::fmod(static_cast<double>(i), period) / FS;
        w[i] *= 1.0 + depth * (std::exp(-t / tau) - 0.3);
    }
}

double peak(const wave& w)
{
    double p = 0;
    for (double x : w) p = std::fmax(p, std::fabs(x));
    return p;
}

double rms(const wave& w)
{
    double s = 0;
    for (double x : w) s += x * x;
    return std::sqrt(s / static_cast<double>(w.size()));
}

// Scales to a loudness (root mean square) without letting the peak pass 0.7, which leaves
// room in the mix for the loops under a callout or a bang.
void level(wave& w, double target_rms)
{
    double r = rms(w), p = peak(w);
    if (r <= 0.0) return;
    double g = std::fmin(target_rms / r, 0.7 / p);
    for (double& x : w) x *= g;
}

void fade(wave& w, double in_s, double out_s)
{
    size_t in = static_cast<size_t>(in_s * FS), out = static_cast<size_t>(out_s * FS);
    for (size_t i = 0; i < in && i < w.size(); i++) w[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (size_t i = 0; i < out && i < w.size(); i++) w[w.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

const char* folder;

void save(const char* name, const wave& w)
{
    char path[1024];
    std::snprintf(path, sizeof path, "%s/%s", folder, name);
    std::FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path);
        std::exit(1);
    }
    sylvair::write_wav_header(f, 1, 16, static_cast<int>(FS), static_cast<long>(w.size() * 2));
    for (double x : w) {
        long v = std::lround(std::fmax(-1.0, std::fmin(1.0, x)) * 32767.0);
        unsigned char b[2] = {static_cast<unsigned char>(v & 0xff), static_cast<unsigned char>((v >> 8) & 0xff)};
        std::fwrite(b, 1, 2, f);
    }
    if (std::fclose(f) != 0) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path);
        std::exit(1);
    }
}

void save_levelled(const char* name, wave w, double target_rms)
{
    level(w, target_rms);
    save(name, w);
}

// Engine loops ---------------------------------------------------------------------------------

// Piston engine: four cylinders firing twice per engine cycle of two revolutions, each with
// its own strength (the uneven beat of a real engine), an exhaust resonance, valve-train
// clatter and the buzz of the propeller's blades. rev = samples per revolution.
wave piston(double rev, int cycles, int blades, double prop_gain, unsigned long long s)
{
    seed(s);
    double cycle = 2.0 * rev;
    wave w(static_cast<size_t>(cycle * cycles));
    static const resonance exhaust[] = {{95, 0.012, 1.0}, {230, 0.007, 0.6}, {610, 0.003, 0.25}};
    static const double cylinder[4] = {1.0, 0.82, 0.93, 0.76};
    for (int c = 0; c < cycles; c++)
        for (int k = 0; k < 4; k++)
            add_pulse(w, c * cycle + k * cycle / 4.0, cylinder[k], exhaust, 3, 0.08, true);
    // Combustion roar: noise shaped by the firing pulses, filtered round the loop.
    wave roar = noise(static_cast<int>(w.size()));
    filter(roar, LOWPASS, 1800, 0.7, true);
    pulse_envelope(roar, cycle / 4.0, 0.006, 1.5);
    mix(w, roar, 0.35);
    // Valve clatter: a faint tick each half revolution.
    static const resonance tick[] = {{2600, 0.0012, 1.0}};
    for (int c = 0; c < 2 * cycles; c++) add_pulse(w, c * rev + 40.0, 0.12, tick, 1, 0.01, true);
    add_buzz(w, cycles * 2.0 * blades, 30, prop_gain, 1.1);
    filter(w, LOWPASS, 4500, 0.7, true);
    return w;
}

wave turboprop()
{
    seed(11);
    const double rev = 696.0;   // 1901 rpm
    const int revs = 32;
    wave w(static_cast<size_t>(rev * revs));
    wave hiss = noise(static_cast<int>(w.size()));
    filter(hiss, BANDPASS, 1400, 0.6, true);
    mix(w, hiss, 0.5);
    wave rumble = noise(static_cast<int>(w.size()));
    filter(rumble, LOWPASS, 250, 0.7, true);
    mix(w, rumble, 0.8);
    add_buzz(w, revs * 4.0, 40, 0.35, 1.0);        // four blades
    add_cycles(w, revs * 110.0, 0.10, 0.3);       // compressor whine near 3.5 kHz
    add_cycles(w, revs * 111.0, 0.05, 1.1);       // its beat
    add_cycles(w, revs * 190.0, 0.04, 2.0);
    pulse_envelope(w, rev / 4.0, 0.01, 0.3);      // blade passing swish
    filter(w, LOWPASS, 7000, 0.7, true);
    return w;
}

wave jet()
{
    seed(23);
    const int n = 22050;  // one second: tones of whole hertz repeat exactly
    wave w(static_cast<size_t>(n));
    wave roar = noise(n);
    filter(roar, LOWPASS, 700, 0.6, true);
    filter(roar, LOWPASS, 900, 0.6, true);
    mix(w, roar, 1.6);
    wave mid = noise(n);
    filter(mid, BANDPASS, 1800, 0.7, true);
    mix(w, mid, 0.35);
    wave hiss = noise(n);
    filter(hiss, HIGHPASS, 5000, 0.7, true);
    mix(w, hiss, 0.12);
    add_cycles(w, 2400, 0.07, 0.0);   // fan blade passing
    add_cycles(w, 2407, 0.04, 1.0);
    add_cycles(w, 4800, 0.03, 2.0);
    add_buzz(w, 80, 25, 0.04, 1.3);   // buzz-saw of the fan shaft
    return w;
}

// Helicopter: the main rotor's blade slap, the swish of the blades, the tail rotor's buzz
// and the engine; rev = samples per main-rotor revolution.
wave helicopter(double rev, int revs, bool turbine, unsigned long long s)
{
    seed(s);
    wave w(static_cast<size_t>(rev * revs));
    static const resonance slap[] = {{70, 0.03, 1.0}, {180, 0.015, 0.7}, {900, 0.004, 0.3}};
    for (int r = 0; r < revs; r++)
        for (int b = 0; b < 2; b++) add_pulse(w, r * rev + b * rev / 2.0, b ? 0.9 : 1.0, slap, 3, 0.25, true);
    wave swish = noise(static_cast<int>(w.size()));
    filter(swish, BANDPASS, 700, 0.8, true);
    pulse_envelope(swish, rev / 2.0, 0.05, 1.2);
    mix(w, swish, 0.35);
    add_buzz(w, revs * 2.0 * 6.0, 20, 0.12, 1.2);  // two-bladed tail rotor at six times the rotor
    if (turbine) {
        wave roar = noise(static_cast<int>(w.size()));
        filter(roar, LOWPASS, 1200, 0.7, true);
        mix(w, roar, 0.3);
        add_cycles(w, revs * 900.0, 0.06, 0.0);   // turbine whine near 6 kHz
        add_cycles(w, revs * 905.0, 0.03, 1.0);
    } else {
        static const resonance exhaust[] = {{110, 0.008, 1.0}, {300, 0.005, 0.5}};
        double firing = rev / 11.0;  // four cylinders at 2750 rpm
        for (int k = 0; k < revs * 11; k++) add_pulse(w, k * firing, 0.35, exhaust, 2, 0.05, true);
    }
    filter(w, LOWPASS, 8000, 0.7, true);
    return w;
}

// Weather loops ----------------------------------------------------------------------------------

wave wind()
{
    seed(31);
    const int n = 3 * 22050;
    wave w = noise(n);
    filter(w, BANDPASS, 600, 0.5, true);
    wave low = noise(n);
    filter(low, LOWPASS, 150, 0.7, true);
    mix(w, low, 1.5);
    // Slow gusting: a few whole cycles over the loop.
    for (int i = 0; i < n; i++) {
        double t = static_cast<double>(i) / n;
        w[static_cast<size_t>(i)] *= 1.0 + 0.25 * std::sin(2 * PI * t) + 0.15 * std::sin(2 * PI * 3 * t + 1.0) +
                                     0.08 * std::sin(2 * PI * 7 * t + 2.0);
    }
    return w;
}

wave rain()
{
    seed(37);
    const int n = 2 * 22050;
    wave w = noise(n);
    filter(w, HIGHPASS, 2500, 0.7, true);
    for (double& x : w) x *= 0.15;
    // Drops on the windscreen: short ticks of random strength and colour, wrapping round.
    for (int k = 0; k < 700; k++) {
        resonance drop[] = {{2000 + 1500 * (uniform() + 1.0), 0.0015 + 0.001 * (uniform() + 1.0), 1.0}};
        add_pulse(w, (uniform() + 1.0) / 2.0 * n, 0.3 + 0.7 * std::fabs(uniform()), drop, 1, 0.012, true);
    }
    return w;
}

wave stall_horn()
{
    wave w(11025);                    // half a second: tones of even hertz repeat exactly
    add_cycles(w, 700, 1.0, 0.0);     // 1400 Hz reed
    add_cycles(w, 1400, 0.5, 0.4);
    add_cycles(w, 2100, 0.3, 1.1);
    add_cycles(w, 2800, 0.15, 0.2);
    add_cycles(w, 703, 0.2, 0.0);     // the reed's rasp
    return w;
}

// One-shots ---------------------------------------------------------------------------------------

wave thunder()
{
    seed(41);
    const int n = static_cast<int>(5.5 * FS);
    wave crack = noise(n);
    filter(crack, HIGHPASS, 600, 0.7, false);
    for (int i = 0; i < n; i++) crack[static_cast<size_t>(i)] *= std::exp(-i / (0.12 * FS));
    wave rumble = noise(n);
    filter(rumble, LOWPASS, 120, 0.7, false);
    filter(rumble, LOWPASS, 200, 0.7, false);
    // Rolling: echoes from the clouds arrive as swells.
    wave env(static_cast<size_t>(n), 0.0);
    for (int k = 0; k < 9; k++) {
        double at = (0.05 + 0.5 * k + 0.2 * uniform()) * FS, strength = 1.0 / (1.0 + 0.3 * k);
        for (int i = 0; i < n; i++) {
            double t = (i - at) / FS;
            if (t > 0) env[static_cast<size_t>(i)] += strength * (t / 0.15) * std::exp(1.0 - t / 0.15);
        }
    }
    wave w(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; i++) w[static_cast<size_t>(i)] = 0.25 * crack[static_cast<size_t>(i)] + 6.0 * rumble[static_cast<size_t>(i)] * env[static_cast<size_t>(i)];
    fade(w, 0.002, 1.0);
    return w;
}

wave gear_motor()
{
    seed(43);
    const int n = static_cast<int>(3.4 * FS);
    wave w(static_cast<size_t>(n), 0.0);
    // The hydraulic pump: a whine that rises as it comes up to speed.
    double phase = 0;
    for (int i = 0; i < n; i++) {
        double t = i / FS;
        double hz = 150.0 + 60.0 * (1.0 - std::exp(-t / 0.3));
        phase += 2 * PI * hz / FS;
        double a = std::fmin(1.0, t / 0.15) * (t > 2.9 ? std::exp(-(t - 2.9) / 0.08) : 1.0);
        w[static_cast<size_t>(i)] = a * (0.5 * std::sin(phase) + 0.3 * std::sin(2 * phase + 0.5) + 0.2 * std::sin(3 * phase) +
                                         0.1 * std::sin(5 * phase + 1.0));
    }
    wave hiss = noise(n);
    filter(hiss, BANDPASS, 1500, 1.0, false);
    for (int i = 0; i < n; i++) {
        double t = i / FS;
        hiss[static_cast<size_t>(i)] *= t < 2.9 ? 0.2 : 0.0;
    }
    mix(w, hiss, 1.0);
    // Clunks: the uplock releasing and the leg locking.
    static const resonance clunk[] = {{85, 0.05, 1.0}, {260, 0.02, 0.6}, {1300, 0.006, 0.4}};
    add_pulse(w, 0.02 * FS, 1.2, clunk, 3, 0.3, false);
    add_pulse(w, 2.95 * FS, 1.6, clunk, 3, 0.4, false);
    fade(w, 0.001, 0.05);
    return w;
}

wave squeak()
{
    seed(47);
    const int n = static_cast<int>(0.4 * FS);
    wave w(static_cast<size_t>(n), 0.0);
    double phase = 0;
    for (int i = 0; i < n; i++) {
        double t = i / FS;
        double hz = 1150.0 + 500.0 * std::exp(-t / 0.12) + 40.0 * uniform();
        phase += 2 * PI * hz / FS;
        double a = std::fmin(1.0, t / 0.004) * std::exp(-t / 0.12) * (0.8 + 0.2 * uniform());
        w[static_cast<size_t>(i)] = a * (std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase));
    }
    wave scrub = noise(n);
    filter(scrub, BANDPASS, 2500, 0.8, false);
    for (int i = 0; i < n; i++) scrub[static_cast<size_t>(i)] *= std::exp(-i / (0.08 * FS));
    mix(w, scrub, 0.5);
    fade(w, 0.001, 0.03);
    return w;
}

wave boom()
{
    seed(53);
    const int n = static_cast<int>(1.8 * FS);
    wave w(static_cast<size_t>(n), 0.0);
    double phase = 0;
    for (int i = 0; i < n; i++) {
        double t = i / FS;
        phase += 2 * PI * (40.0 + 60.0 * std::exp(-t / 0.1)) / FS;
        w[static_cast<size_t>(i)] = std::sin(phase) * std::exp(-t / 0.35);
    }
    wave crunch = noise(n);
    filter(crunch, LOWPASS, 1500, 0.7, false);
    for (int i = 0; i < n; i++) crunch[static_cast<size_t>(i)] *= std::exp(-i / (0.25 * FS));
    mix(w, crunch, 0.8);
    static const resonance rattle[] = {{900, 0.01, 1.0}, {2300, 0.004, 0.5}};
    for (int k = 0; k < 25; k++) add_pulse(w, (0.05 + 0.6 * std::fabs(uniform())) * FS, 0.3 * std::fabs(uniform()), rattle, 2, 0.05, false);
    fade(w, 0.001, 0.2);
    return w;
}

// A bell-like tone: partials (ratio, amplitude) decaying with tau, starting at t0 seconds.
void add_chime(wave& w, double t0, double hz, double tau, double amp)
{
    static const double ratio[4] = {1.0, 2.0, 3.0, 4.2}, part[4] = {1.0, 0.5, 0.25, 0.12};
    for (size_t i = static_cast<size_t>(t0 * FS); i < w.size(); i++) {
        double t = i / FS - t0;
        double a = amp * std::fmin(1.0, t / 0.003) * std::exp(-t / tau);
        for (int k = 0; k < 4; k++) w[i] += a * part[k] * std::sin(2 * PI * hz * ratio[k] * t);
    }
}

wave chimes(const double* notes, int count, double spacing, double tau, double length)
{
    wave w(static_cast<size_t>(length * FS), 0.0);
    for (int k = 0; k < count; k++) add_chime(w, k * spacing, notes[k], tau, 1.0);
    fade(w, 0.0, 0.05);
    return w;
}

// A Morse element at the identifier tone, with soft edges so that it does not click.
wave morse(double seconds)
{
    wave w(static_cast<size_t>((seconds + 0.01) * FS), 0.0);
    add_cycles(w, 1020.0 * w.size() / FS, 1.0, 0.0);
    fade(w, 0.005, 0.005);
    return w;
}

// Voice callouts -----------------------------------------------------------------------------------

wave speech;

int collect(short* samples, int count, espeak_EVENT*)
{
    for (int i = 0; samples && i < count; i++) speech.push_back(samples[i] / 32768.0);
    return 0;
}

wave speak(const char* text)
{
    speech.clear();
    espeak_Synth(text, std::strlen(text) + 1, 0, POS_CHARACTER, 0, espeakCHARS_AUTO, nullptr, nullptr);
    espeak_Synchronize();
    // Trim the silence around the words.
    size_t a = 0, b = speech.size();
    while (a < b && std::fabs(speech[a]) < 0.01) a++;
    while (b > a && std::fabs(speech[b - 1]) < 0.01) b--;
    wave w(speech.begin() + static_cast<long>(a), speech.begin() + static_cast<long>(b));
    if (w.empty()) {
        std::fprintf(stderr, "soundgen: espeak-ng said nothing for \"%s\"\n", text);
        std::exit(1);
    }
    double p = peak(w);
    for (double& x : w) x *= 0.7 / p;
    fade(w, 0.005, 0.01);
    return w;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER\n");
        return 2;
    }
    folder = argv[1];

    save_levelled("SV_RECIP.WAV", piston(529.0, 21, 2, 0.25, 3), 0.22);   // 2501 rpm, two-bladed propeller
    save_levelled("SV_TURBO.WAV", turboprop(), 0.22);
    save_levelled("SV_JET.WAV", jet(), 0.24);
    save_levelled("SH_RECIP.WAV", helicopter(2646.0, 8, false, 5), 0.22);  // 500 rpm rotor
    save_levelled("SH_TURBO.WAV", helicopter(3308.0, 7, true, 7), 0.22);   // 400 rpm rotor
    save_levelled("WIND.WAV", wind(), 0.22);
    save_levelled("RAIN.WAV", rain(), 0.15);
    save_levelled("STALL.WAV", stall_horn(), 0.3);

    save_levelled("THUNDER.WAV", thunder(), 0.25);
    save_levelled("GEARACT.WAV", gear_motor(), 0.2);
    save_levelled("SQUEAK.WAV", squeak(), 0.25);
    save_levelled("BOOM.WAV", boom(), 0.35);
    static const double caution[] = {1047.0};
    static const double alert[] = {659.0, 523.0};
    static const double about[] = {523.0, 659.0, 784.0, 1047.0};
    save_levelled("CAUTION.WAV", chimes(caution, 1, 0.0, 0.35, 1.0), 0.25);
    save_levelled("ALERT.WAV", chimes(alert, 2, 0.18, 0.2, 0.7), 0.2);
    save_levelled("ABOUT.WAV", chimes(about, 4, 0.13, 0.25, 1.2), 0.2);
    save_levelled("DOT.WAV", morse(0.1), 0.3);
    save_levelled("DASH.WAV", morse(0.3), 0.3);

    // espeak-ng speaks at 22050 Hz, the rate of every other sound.
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, 0);
    if (rate != static_cast<int>(FS) || espeak_SetVoiceByName("en-us") != EE_OK) {
        std::fprintf(stderr, "soundgen: espeak-ng is not usable (rate %d)\n", rate);
        return 1;
    }
    espeak_SetSynthCallback(collect);
    espeak_SetParameter(espeakRATE, 165, 0);
    espeak_SetParameter(espeakPITCH, 40, 0);
    struct {
        const char* file;
        const char* words;
    } const callouts[] = {
        {"SINKRATE.WAV", "Sink rate."},   {"PULLUP.WAV", "Pull up!"},       {"GEAR.WAV", "Too low, gear."},
        {"TERRAIN.WAV", "Too low, terrain."}, {"GLIDESLP.WAV", "Glideslope."}, {"MINIMUMS.WAV", "Minimums."},
        {"WNDSHEAR.WAV", "Wind shear! Wind shear!"}, {"50.WAV", "Fifty."}, {"25.WAV", "Twenty five."},
        {"10.WAV", "Ten."},
    };
    for (const auto& c2 : callouts) save(c2.file, speak(c2.words));
    espeak_Terminate();
    return 0;
}
