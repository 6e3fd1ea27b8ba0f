// airfoil_file.cpp -- the airfoil and flap file readers: tabulated lift and drag on the
// angle-of-attack grid with a row check on every angle, the negative-drag rule, the linear
// range and moment curve scalars, the Reynolds spacing check.  Writes afl and pln.
#include "aircraft/airfoil_file.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "aircraft/geometry_report.h"
#include "aircraft/record_file.h"
#include "platform/platform.h"

namespace sylvair {

// Message lines indexed by part number 0 to 11 and passed as the part line of every alert in
// grabafoil; a wing's or stabilizer's left and right parts share one text, so entries 4 and 5, 6
// and 7, 8 and 9 repeat.
static const char* const part_lines[12] = {
    "The foil file is used by prop 1.", "The foil file is used by prop 2.",
    "The foil file is used by prop 3.", "The foil file is used by prop 4.",
    "The foil file is used by wing number one.", "The foil file is used by wing number one.",
    "The foil file is used by wing number two.", "The foil file is used by wing number two.",
    "The foil file is used by the horiz stab.", "The foil file is used by the horiz stab.",
    "The foil file is used by vertical stab number one.", "The foil file is used by vertical stab number two.",
};
// Keeps one entry per part, because grabafoil indexes this table with part directly and a part
// outside 0 to 11 would read past its end.
static_assert(std::size(part_lines) == 12);

// Grid angle of index k (deg), positive side; computed in single precision so that a file
// holding the angles with one decimal matches exactly.
static float grid_angle(int k) { return k <= 200 ? static_cast<float>(k) / 10.0f : static_cast<float>(k - 180); }

// The grid runs k 0 to 200 in tenths of a degree (0.0 to 20.0), then k 201 to 270 in whole degrees
// (21 to 90), so each side of a file holds 271 rows; any row whose angle does not match its slot
// ends the load here.
void wingalign(float read, float expected, const char* path)
{
    // Absolute tolerance; because grid angles are computed in single precision, a file angle
    // written as 15.3 matches k = 153 exactly.
    if (std::fabs(read - expected) <= 0.00001f) return;
    // Both angles print with no decimals, so a mismatch of 15.3 against 15.4 appears as 15 against
    // 15.
    trk_printf("Exited because looking in wingfile %s for alpha %.0f but getting %.0f.\n", path,
               static_cast<double>(expected), static_cast<double>(read));
    MACIBM_exitalert("An error occurred during read-in of the airfoil file.",
                     "Either the file has been corrupted, or it is not really an airfoil file.",
                     "The corrupted file is:", path);
}

static void check_drag(float cd, float least, const char* file_line, const char* part_line)
{
    // least is 0 for most rows and -0.01 for the negative-side rows below 10 degrees, so a
    // slightly negative drag read there still passes.
    if (cd < least)
        MACIBM_exitalert("An airfoil used by this aircraft has negative drag at some angle of attack!", file_line,
                         part_line, "This is not possible! Modify the airfoil in 'Foilwright' to have positive drag.");
}

// A table value outside what any section can have ends the load naming the line and the value.
static void check_value(float v, float lo, float hi, const char* what, const char* file_line, const char* part_line)
{
    char text[400];
    // value_in_range fills text with the message for an out-of-range value, and that message
    // becomes the alert's second line.
    if (!value_in_range(v, lo, hi, what, text, sizeof text))
        MACIBM_exitalert("An airfoil file holds a value that no airfoil can have!", text, file_line, part_line);
}

// One row of angle, [lift,] drag read with plain formatted input.  A malformed row leaves the
// stream failed with zeros, and the angle check then reports the file.
static void read_row(int k, float sign, float* cl, float* cd, float least, const char* path, const char* file_line,
                     const char* part_line)
{
    float angle = 0, lift = 0, drag = 0;
    // Column order is angle, then lift (only on rows that keep lift), then drag; rows below 10
    // degrees carry no lift column.
    inf >> angle;
    if (cl) inf >> lift;
    inf >> drag;
    // The negative side passes sign -1, so there k = 270 expects -90 and k = 5 expects -0.5.
    wingalign(angle, sign * grid_angle(k), path);
    // The negative-drag alert runs before the general range check, so a drag below least gets the
    // specific message.
    check_drag(drag, least, file_line, part_line);
    check_value(drag, least, 10.0f, "drag coefficient", file_line, part_line);
    // Rows with no lift column leave lift at 0, which always passes this check.
    check_value(lift, -10.0f, 10.0f, "lift coefficient", file_line, part_line);
    // Lift tables hold only k 100 to 270 (10 to 90 degrees), so lift slot 0 is 10 degrees; drag
    // tables hold every k from 0 to 270.
    if (cl) cl[k - 100] = lift;
    cd[k] = drag;
}

void grabafoil(const char* path, int part, int re, int rt)
{
    char file_line[480];
    std::snprintf(file_line, sizeof file_line, "The name of the airfoil file is: %s", path);
    // part must be 0 to 11.
    const char* part_line = part_lines[part];
    if (!inf_open(path, KIND_AIRFOIL, FOIL_VERSION, 1)) {
        // A file that exists but cannot be read gets its own message; that alert ends the program,
        // so the missing-file alert below runs only when the file is absent.
        if (file_exists(path))
            MACIBM_exitalert("An airfoil file that is required by the aircraft you are attempting to fly could not be read: it is empty, unreadable or not an airfoil file.",
                             file_line, part_line, "Revert to back-up.");
        MACIBM_exitalert("An airfoil file that is required by the aircraft you are attempting to fly could not be found.",
                         file_line, part_line, "Make sure the missing airfoil file is in the 'airfoils' folder.");
    }
    // The first integer after the open must equal FOIL_MAGIC; any other value is reported as a
    // corrupted file.
    if (intscan(path) != FOIL_MAGIC)
        MACIBM_exitalert("An airfoil file that is required by the aircraft you are attempting to fly is corrupted.",
                         file_line, part_line, "Revert to back-up.");
    char word[400];
    float ignored = 0;
    // Limits the word to the buffer, terminator included; the reset that follows stops the limit
    // applying to later extractions.
    inf.width(sizeof word);
    inf >> word;
    inf.width(0);
    ignored = fltscanNOSN(path);
    // pln stores Reynolds numbers by [rt][re], while the afl tables use [re][rt]; checkRediff
    // reads them back in the pln order.
    pln.Re[part][rt][re] = fltscanNOSN(path);
    check_value(pln.Re[part][rt][re], 0.0f, 1000.0f, "Reynolds number, millions", file_line, part_line);
    ignored = fltscanNOSN(path);
    pln.alpha_max[part] = fltscanNOSN(path);
    // Each file a part loads overwrites alpha_max, so the last file read decides it;
    // finite_wing_corrections then divides it by al_D_al0.
    check_value(pln.alpha_max[part], 0.0f, 90.0f, "stall angle of attack, deg", file_line, part_line);
    (void)ignored;
    // The two lines after the header fields are skipped before the tables begin.
    rln(path);
    rln(path);

    float* clneg = afl.clneg[part][re][rt];
    float* cdneg = afl.cdneg[part][re][rt];
    float* clpos = afl.clpos[part][re][rt];
    float* cdpos = afl.cdpos[part][re][rt];
    // The negative side runs from -90 down to -10 with lift, then -9.9 down to -0.0 with drag
    // only, the reverse of the positive side's order.
    for (int k = 270; k >= 100; k--) read_row(k, -1.0f, clneg, cdneg, 0.0f, path, file_line, part_line);
    for (int k = 99; k >= 0; k--) read_row(k, -1.0f, nullptr, cdneg, -0.01f, path, file_line, part_line);
    rln(path);
    // The linear range and the moment curve: slope per degree, break angles within +-20 degrees.
    const struct { float* at; float lo, hi; const char* what; } scalars[] = {
        {&afl.clM[part][re][rt], -1.0f, 1.0f, "lift-curve slope, per deg"},
        {&afl.clB[part][re][rt], -10.0f, 10.0f, "lift coefficient at zero angle"},
        {&afl.cmal2[part][re][rt], -20.0f, 20.0f, "first moment break angle, deg"},
        {&afl.cmal3[part][re][rt], -20.0f, 20.0f, "second moment break angle, deg"},
        {&afl.cm1[part][re][rt], -10.0f, 10.0f, "moment coefficient at -20 deg"},
        {&afl.cm2[part][re][rt], -10.0f, 10.0f, "moment coefficient at the first break"},
        {&afl.cm3[part][re][rt], -10.0f, 10.0f, "moment coefficient at the second break"},
        {&afl.cm4[part][re][rt], -10.0f, 10.0f, "moment coefficient at +20 deg"},
    };
    // The eight scalars follow in the table's order, and each is range checked as soon as it is
    // read.
    for (const auto& v : scalars) {
        *v.at = fltscan(path);
        check_value(*v.at, v.lo, v.hi, v.what, file_line, part_line);
    }
    rln(path);
    // The positive side reads 0.0 to 9.9 with drag only, then 10 to 90 with lift; on this side
    // drag may not go below 0.
    for (int k = 0; k <= 99; k++) read_row(k, 1.0f, nullptr, cdpos, 0.0f, path, file_line, part_line);
    for (int k = 100; k <= 270; k++) read_row(k, 1.0f, clpos, cdpos, 0.0f, path, file_line, part_line);
    inf.close();
    // A flat lift curve has no zero-lift angle; it stays at 0 rather than dividing by zero.
    float slope = afl.clM[part][re][rt];
    // Example: clB 0.25 and clM 0.1 per degree give a zero-lift angle of -2.5 degrees.
    afl.al_zl[part][re][rt] = slope != 0.0f ? -afl.clB[part][re][rt] / slope : 0.0f;
}

void checkRediff(const char* path0, const char* path1, int part, int rt)
{
    // The values are in millions, so Reynolds numbers 3.0 and 3.5 differ by 0.5 and end the load,
    // while 3.0 and 4.0 pass.
    if (std::fabs(pln.Re[part][rt][0] - pln.Re[part][rt][1]) < 0.99f)
        MACIBM_exitalert("You are attempting Reynolds number interpolation with two airfoils of similar Reynolds numbers.",
                         path0, path1, "You must use Reynolds numbers at lest 1 meg apart for Re interpolation.");
}

// The root airfoil of set 0 is always read; diffRe adds a second Reynolds set and diffRT a tip
// slot, so a part loads one, two or four files, and each pair is checked for spacing once both of
// its files are read.
void load_part_airfoils(int part)
{
    grabafoil(pln.Rafl0[part], part, 0, 0);
    if (pln.diffRe[part]) {
        grabafoil(pln.Rafl1[part], part, 1, 0);
        checkRediff(pln.Rafl0[part], pln.Rafl1[part], part, 0);
    }
    if (pln.diffRT[part]) {
        grabafoil(pln.Tafl0[part], part, 0, 1);
        if (pln.diffRe[part]) {
            grabafoil(pln.Tafl1[part], part, 1, 1);
            checkRediff(pln.Tafl0[part], pln.Tafl1[part], part, 1);
        }
    }
}

[[noreturn]] static void flap_file_corrupted(const char* path)
{
    MACIBM_exitalert("An error occurred during read-in of the flaps file.",
                     "Either the file has been corrupted, or it is not really a flaps file. The corrupted flaps file is: ",
                     path,
                     "Re-generate the flaps file by opening it up with the 'Foilwright' application and then saving it.");
}

void read_flap_file(const char* path)
{
    // Uses the same open and magic-number steps as the airfoil reader, with the flap kind and
    // FLAP_MAGIC.
    int opened = inf_open(path, KIND_FLAP, FOIL_VERSION, 1);
    if (!opened && file_exists(path))
        MACIBM_exitalert("The flap file that is required by the aircraft you are attempting to fly could not be read: it is empty, unreadable or not a flap file.",
                         "The name of the flap file is: ", path,
                         "Re-generate the flaps file by opening it up with the 'Foilwright' application and then saving it.");
    if (!opened)
        MACIBM_exitalert("The flap file that is required by the aircraft you are attempting to fly could not be found.",
                         "The name of the missing flap file is: ", path,
                         "Make sure the missing flap file is in the 'flaps' folder.");
    if (intscan(path) != FLAP_MAGIC)
        flap_file_corrupted(path);
    rln(path);
    rln(path);
    // Reads at most 51 rows, d 0 to 50; the loop stops as soon as the stream fails, and that
    // failure is reported after the loop.
    for (int d = 0; d <= 50 && inf; d++) {
        int deflection = 0;
        // The deflection column is read only to get past it to the coefficients; the row index d,
        // not this value, decides where the row is stored.
        inf >> deflection;
        // A deflection written with a fraction or an exponent would hand its tail to the lift.
        int next = inf.peek();
        if (next == '.' || next == 'e' || next == 'E') flap_file_corrupted(path);
        inf >> pln.clflap[d] >> pln.cdflap[d] >> pln.cmflap[d];
        char text[400];
        // A value from a failed read is not range checked here; the failure check after the loop
        // reports it instead.
        for (float v : {pln.clflap[d], pln.cdflap[d], pln.cmflap[d]})
            if (inf && !value_in_range(v, -10.0f, 10.0f, "flap coefficient increment", text, sizeof text))
                MACIBM_exitalert("A flap file holds a value that no flap can have!", text, path,
                                 "Re-generate the flaps file by opening it up with the 'Foilwright' application and then saving it.");
    }
    // A row that does not parse would leave zeros in the tables: report the file instead.
    if (inf.fail())
        flap_file_corrupted(path);
    inf.close();
}

}  // namespace sylvair
