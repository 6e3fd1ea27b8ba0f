// cycle_dump.cpp -- the one-cycle dump written to "Sylvair.out": banners of the 8-bit bullet
// character, the report header, element and propeller blocks and the running force totals.
// Numbers are fixed-point with the field width and decimals each line names.
#include "output/cycle_dump.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "aircraft/aircraft_state.h"
#include "core/records.h"
#include "platform/platform.h"
#include "weather/weather_state.h"

namespace sylvair {

constexpr char BULLET = '\xA5';        // the bullet of the program's 8-bit character set
// Width of every banner line in characters; bullets() sizes its buffer from it, so no single call
// may ask for more bullets than this.
constexpr int BANNER_WIDTH = 100;

// Writes only while the dump file is open, so every helper here that prints through it does
// nothing when there is no file.
static void out(const char* text)
{
    if (sylvair_out) std::fputs(text, sylvair_out);
}

// n must lie in 0..BANNER_WIDTH, because the buffer holds BANNER_WIDTH bullets plus the terminator
// that ends the string.
static void bullets(int n)
{
    char line[BANNER_WIDTH + 1];
    std::memset(line, BULLET, static_cast<size_t>(n));
    line[n] = 0;
    out(line);
}

static void bullet_line()
{
    bullets(BANNER_WIDTH);
    out("\n");
}

// Three bullets, the title, then bullets to the full width.
void dump_banner(const char* text)
{
    bullets(3);
    out(text);
    // Counts the three leading bullets plus the title; a 25-character title gives 28, so 72
    // bullets fill the line to 100, and a title of 97 or more characters gets no trailing bullets
    // at all.
    int used = 3 + static_cast<int>(std::strlen(text));
    if (used < BANNER_WIDTH) bullets(BANNER_WIDTH - used);
    out("\n");
}

void dump_line(const char* format, ...)
{
    // Returns before va_start when no file is open, so the argument list is never started without
    // being ended.
    if (!sylvair_out) return;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(sylvair_out, format, args);
    va_end(args);
    out("\n");
}

void dump_blank() { out("\n"); }

// One labelled value: label, the number in w characters with d decimals, the unit text.
static void value_line(const char* label, double v, int w, int d, const char* unit)
{
    // The * and .* take w as the minimum field width and d as the decimals; a wider number just
    // runs past w, as total airspeed does with width 2, and 1523.7 with w 6 and d 0 prints as "
    // 1524".
    dump_line("%s%*.*f%s", label, w, d, v, unit);
}

void trackdiv()
{
    out("\n");
    bullet_line();
    bullet_line();
    char counter[40];
    std::snprintf(counter, sizeof counter, "AT TIME COUNTER %6d", msc.cntr);
    dump_banner(counter);
    bullet_line();
    bullet_line();
    value_line("h            =", flt.h, 6, 0, " meters.");
    value_line("rho          =", atm.rho, 8, 6, " kg/cubic meter.");
    value_line("density ratio=", atm.crtsig, 8, 6, ".");
    out("\n");
    value_line("vx=", flt.vx, 5, 1, " m/s.");
    value_line("vy=", flt.vy, 5, 1, " m/s.");
    value_line("vz=", flt.vz, 5, 1, " m/s.");
    value_line("total airspeed=", flt.av, 2, 1, " m/s.");
    out("\n");
    value_line("psi  =", flt.psi, 5, 1, " degrees.");
    value_line("the  =", flt.the180, 5, 1, " degrees.");
    value_line("phi  =", flt.phi180, 5, 1, " degrees.");
    out("\n");
    value_line("hpath=", flt.hpath, 5, 1, " degrees.");
    value_line("vpath=", flt.vpath, 5, 1, " degrees.");
    out("\n");
    value_line("alpha=", flt.Alpha, 5, 1, " degrees.");
    value_line("beta =", flt.Beta, 5, 1, " degrees.");
    out("\n");
    // The body rates are held in radians per second and are turned into degrees here only for the
    // report.
    value_line("P=", flt.Prad * con.radtodeg, 5, 1, " degrees/second.");
    value_line("Q=", flt.Qrad * con.radtodeg, 5, 1, " degrees/second.");
    value_line("R=", flt.Rrad * con.radtodeg, 5, 1, " degrees/second.");
    out("\n");
}

// Only the forces differ between the aerodynamic and propulsive reports; both print the same total
// moments flt.L, flt.M and flt.N.
static void totals(const char* title, float axial, float side, float normal)
{
    dump_banner(title);
    dump_line("   f_axil=%9.0f N,   L=%9.0f N-m.", static_cast<double>(axial), static_cast<double>(flt.L));
    dump_line("   f_side=%9.0f N,   M=%9.0f N-m.", static_cast<double>(side), static_cast<double>(flt.M));
    dump_line("   f_nrml=%9.0f N,   N=%9.0f N-m.", static_cast<double>(normal), static_cast<double>(flt.N));
    out("\n");
}

void aeroforcerep()
{
    totals("RUNNING AERODYNAMIC FORCE AND TOTAL MOMENT TOTALS", flt.faxilaero, flt.fsideaero, flt.fnrmlaero);
}

void propforcerep()
{
    totals("RUNNING PROPULSIVE FORCE AND TOTAL MOMENT TOTALS", flt.faxilprop, flt.fsideprop, flt.fnrmlprop);
}

void track(float lift, float drag, float moment)
{
    dump_banner("ELEMENT FORCES AND MOMENTS");
    value_line("   lift=", lift, 9, 0, " N.");
    value_line("   drag=", drag, 9, 0, " N.");
    value_line("   momt=", moment, 9, 0, " N-m.");
    out("\n");
    aeroforcerep();
}

void propheader(int engine, float x, float y, float z, int dir, float disc_angle)
{
    // For a helicopter, engine 0 is taken as the main rotor and engine 1 as the tail rotor; for
    // any other aircraft both flags are 0.
    int main_rotor = pln.is_heli && engine == 0, tail_rotor = pln.is_heli && engine == 1;
    // Clamps the engine to 0..3 for indexing the per-engine arrays and for the title number, so -1
    // reads engine 0 and 5 reads engine 3.
    int e = engine < 0 ? 0 : engine > 3 ? 3 : engine;
    out("\n");
    bullet_line();
    bullet_line();
    if (!pln.is_heli) {
        char title[40];
        std::snprintf(title, sizeof title, "PROPELLER, ENGINE #%1d", e + 1);
        dump_banner(title);
    } else {
        dump_banner(main_rotor ? "MAIN ROTOR" : "TAIL ROTOR");
    }
    bullet_line();
    bullet_line();
    dump_line("   PROP HUB LOCATION: x=%3.1f meters, y=%3.1f meters, z=%3.1f meters.", static_cast<double>(x),
              static_cast<double>(y), static_cast<double>(z));
    // Only dir 0 reads as counter-clockwise; every other value prints as clockwise.
    dump_line("   The prop is turning %s%3.1f rad per sec.", dir == 0 ? "counter-clockwise at " : "clockwise at ",
              static_cast<double>(flt.tac[e]));
    value_line("   The engine torque is ", flt.trq[e], 1, 0, " N-m.");
    out("\n");
    // The cyclic deflections are shown for a thrust-vectoring aircraft (pln.vectEQ) or for the
    // main rotor, but never for a tail rotor.
    if (pln.vectEQ || main_rotor) {
        value_line("   elevator cyclic deflection: ", flt.elevcyclic, 4, 1, " deg, positive command pitch up.");
        value_line("   aileron cyclic deflection:  ", flt.ailncyclic, 4, 1, " deg, positive command roll right.");
        out("\n");
    }
    // A tail rotor skips the disc angle of attack and the propwash lines; propellers and main
    // rotors show both.
    if (!tail_rotor) {
        dump_line("   The angle of attack of the prop disk (0=normal to flight path, 90=parallel to flight path) is "
                  "%.1f degrees.",
                  static_cast<double>(disc_angle));
        value_line("   Total 'mixed' propwash increase in speed well behind prop is ", flt.DVinc[e], 3, 1,
                   " m/s, pos in from ahead.");
    }
}

}  // namespace sylvair
