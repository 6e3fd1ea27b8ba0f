// record_file.cpp -- the record-format reader and writer shared by every data file: header,
// value lines, rows, strings and checkpoints, in text (any terminator) or binary (either
// byte order).  Writes inf, ouf and their mode flags.
#include "aircraft/record_file.h"

#include <cctype>
#include <cstdint>
#include <type_traits>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "platform/platform.h"

namespace sylvair {

std::ifstream inf;
std::ofstream ouf;
int inf_is_bin;
int rev_inf_bin;
char x_eln = '\n';

[[noreturn]] static void scan_error(const char* place, const char* name)
{
    MACIBM_exitalert("File-scanning error!", place, "file:", name);
}

// One raw 4-byte value of a binary file, in the host's order.
static void read_bin4(void* p, const char* place, const char* name)
{
    inf.read(static_cast<char*>(p), 4);
    if (!inf) scan_error(place, name);
    if (rev_inf_bin) rev_byte_order(p);
}

int inf_open(const char* path, int kind, int version, int must_match)
{
    inf.clear();
    if (inf.is_open()) inf.close();
    inf.clear();
    inf_is_bin = kind == KIND_BINARY;
    inf.open(path, inf_is_bin ? std::ios::in | std::ios::binary : std::ios::in);
    if (!inf.good()) return 0;
    char first = 0;
    if (inf_is_bin) {
        if (!inf.get(first) || (first != 'a' && first != 'i')) return 0;
    } else {
        if (!inf.get(first) || !inf.get(x_eln)) return 0;
        if (first != 'A' && first != 'I') return 0;
        if (x_eln != '\n' && x_eln != '\r') return 0;  // the second byte is the file's line end
        // A file written with CR LF line ends reads as the platform's text mode would:
        // the pair is one newline.
        if (x_eln == '\r' && inf.peek() == '\n') x_eln = static_cast<char>(inf.get());
    }
    if (first == 'a') rev_inf_bin = 1;
    if (first == 'i') rev_inf_bin = 0;
    if (intscan(path) != version) {
        if (must_match)
            MACIBM_exitalert("The following file is the wrong version for this version of Sylvair:", path,
                             "Throw that file away. You should only use the files that came with the program.",
                             "You may have to build Sylvair again (./sylvair.sh) to restore its files.");
        return 0;
    }
    return inf.good() ? 1 : 0;
}

static void tell_save_failed(const char* path)
{
    MACIBM_alert("I could not save the file! Could your disk be full?", path,
                 "Could the file or its folder be read-only for you? 'ls -l' shows who may write it.",
                 "Try alt-tab to put this app in the background, make it writable (chmod u+w), and save again.", 0);
}

int ouf_open(const char* path, int kind, int version)
{
    ouf.clear();
    if (ouf.is_open()) ouf.close();
    ouf.clear();
    if (kind == KIND_BINARY) {
        ouf.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
        unsigned char head[5] = {'i', 0, 0, 0, 0};
        auto v = static_cast<std::uint32_t>(version);
        for (int k = 0; k < 4; k++) head[1 + k] = static_cast<unsigned char>(v >> (8 * k));
        ouf.write(reinterpret_cast<const char*>(head), 5);
    } else {
        ouf.open(path, std::ios::out | std::ios::trunc);
        ouf.setf(std::ios::fixed, std::ios::floatfield);
        ouf << "I\n" << version << " version\n";
    }
    if (!ouf.good()) {
        tell_save_failed(path);
        return 0;
    }
    return 1;
}

// The temporary file beside path; 0 when the name would not fit.
static int temp_path_of(const char* path, char* out, int size)
{
    return std::snprintf(out, static_cast<size_t>(size), "%s.tmp", path) < size;
}

int ouf_open_whole(const char* path, int kind, int version)
{
    char temp[440];
    if (!temp_path_of(path, temp, sizeof temp)) {
        tell_save_failed(path);
        return 0;
    }
    return ouf_open(temp, kind, version);
}

int ouf_close_whole(const char* path)
{
    char temp[440];
    if (!temp_path_of(path, temp, sizeof temp)) return 0;
    ouf.flush();
    int ok = ouf.good();
    ouf.close();
    ok = ok && !ouf.fail() && std::rename(temp, path) == 0;
    if (!ok) {
        std::remove(temp);
        tell_save_failed(path);
    }
    return ok;
}

void rln(const char* name)
{
    if (inf_is_bin) return;
    char held = x_eln == 'x' ? 'y' : 'x';  // anything but the terminator
    while (held != x_eln && !inf.fail()) {
        if (!inf.get(held)) scan_error("rln middle", name);
    }
    if (inf.fail()) scan_error("rln finish", name);
}

int inf_line()
{
    inf.clear();
    std::streamoff at = inf.tellg();
    if (at < 0) return 0;
    if (inf_is_bin) return static_cast<int>((at - 5) / 4);
    // Count the terminators before the read position; a value whose line was ended counts the
    // line it ended.
    inf.seekg(0);
    int line = 1;
    char c = 0, last = 0;
    for (std::streamoff n = 0; n < at && inf.get(c); n++) {
        if (c == x_eln) line++;
        last = c;
    }
    inf.clear();
    inf.seekg(at);
    return last == x_eln ? line - 1 : line;
}

int file_exists(const char* path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec) ? 1 : 0;
}

int value_in_range(float v, float lo, float hi, const char* what, char* out, int size)
{
    if (v >= lo && v <= hi) return 1;
    std::snprintf(out, static_cast<size_t>(size), "%s %d: the %s is %g; it must lie between %g and %g.",
                  inf_is_bin ? "Value" : "Line", inf_line(), what, static_cast<double>(v), static_cast<double>(lo),
                  static_cast<double>(hi));
    return 0;
}

// A whole-number field holding a fraction or an exponent ("1.5", "1e39") is refused rather than
// read as its leading digits.
[[noreturn]] static void whole_number_error(int v, const char* name)
{
    char tail[32];
    int n = 0;
    for (int c = inf.peek(); n < 30 && c != std::char_traits<char>::eof() && !std::isspace(c); c = inf.peek())
        tail[n++] = static_cast<char>(inf.get());
    tail[n] = 0;
    char l2[120];
    std::snprintf(l2, sizeof l2, "Line %d holds %d%s where a whole number belongs.", inf_line(), v, tail);
    MACIBM_exitalert("A whole number was expected!", l2, "file:", name);
}

// One number: a 4-byte value in a binary file; in a text file formatted input, then (for the
// line reads) the rest of the line.  A failed read ends the program naming place.
template <typename T>
static T read_value(const char* place, const char* name, int whole_line)
{
    T v = 0;
    if (inf_is_bin) {
        read_bin4(&v, place, name);
        return v;
    }
    inf >> v;
    if constexpr (std::is_integral_v<T>) {
        int next = inf && !inf.eof() ? inf.peek() : 0;
        if (next == '.' || next == 'e' || next == 'E') whole_number_error(static_cast<int>(v), name);
    }
    if (whole_line) rln(name);
    if (inf.fail()) scan_error(place, name);
    return v;
}

int intscanNOSN(const char* name) { return read_value<int>("intscanNOSN", name, 0); }
float fltscanNOSN(const char* name) { return read_value<float>("fltscanNOSN", name, 0); }
int bolscanNOSN(const char* name) { return read_value<int>("bolscanNOSN", name, 0) == 1; }
int intscan(const char* name) { return read_value<int>("intscan", name, 1); }
float fltscan(const char* name) { return read_value<float>("fltscan", name, 1); }
int bolscan(const char* name) { return read_value<int>("bolscan", name, 1) == 1; }

void stringscan(char* buffer, const char* name, int size)
{
    if (inf_is_bin || size < 2) return;
    int at = 0;
    char held = x_eln == 'x' ? 'y' : 'x';  // anything but the terminator: at least one byte is read
    while (held != x_eln) {
        if (!inf.get(held)) scan_error("stringscan", name);
        buffer[at] = held;
        at = intlim(at + 1, 0, size - 1);
    }
    buffer[at - 1] = 0;
    // A CR LF line read with the newline as terminator keeps no CR.
    if (x_eln == '\n' && at >= 2 && buffer[at - 2] == '\r') buffer[at - 2] = 0;
}

void checkpoint(int number)
{
    // The line before the number is empty: data there means the section above has more lines
    // than its layout (a line slipped in), which would otherwise shift every value after it.
    char before[400];
    before[0] = 0;
    stringscan(before, pln.C_file, 400);
    int blank = 1;
    for (const char* c = before; *c; c++) blank &= std::isspace(static_cast<unsigned char>(*c)) != 0;
    char third[400];
    if (!blank) {
        std::snprintf(third, sizeof third, "Wanted checkpoint %d, but line %d still holds data of the section before it.",
                      number, inf_line());
    } else {
        int got = intscan(pln.C_file);
        if (got == number) {
            rln(pln.C_file);
            return;
        }
        std::snprintf(third, sizeof third, "Wanted checkpoint %d, but got point %d.", number, got);
    }
    MACIBM_exitalert("An error occurred during read-in of the aircraft file.",
                     "Either the file has been corrupted,or it is not really an aircraft file.", third, "");
}

void rev_byte_order(void* p)
{
    auto* b = static_cast<unsigned char*>(p);
    unsigned char t = b[0];
    b[0] = b[3];
    b[3] = t;
    t = b[1];
    b[1] = b[2];
    b[2] = t;
}

// Appends text at out[at], keeping the whole path within 400 bytes.
static void append_path(char* out, int& at, const char* text)
{
    for (; *text && at < 399; text++) out[at++] = *text;
    out[at] = 0;
}

void ap_dir(const char* folder, const char* name, char* out)
{
    int at = 0;
    out[0] = 0;
    append_path(out, at, app_path);
    if (folder[0]) {
        append_path(out, at, folder);
        append_path(out, at, "/");
    }
    append_path(out, at, name);
}

}  // namespace sylvair
