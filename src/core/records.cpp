// records.cpp -- the one definition of each shared record and of the constants.
#include "core/records.h"

#include <cmath>

namespace sylvair {

// Defines the single instance of each shared record and the whole-degree sine and cosine tables.
// fill_constants assigns every base and derived field of con and fills both tables. Being globals,
// they read as zero until fill_constants runs, so it has to be called before any code that uses
// con or the tables.
flightstruct flt;
miscstruct msc;
settingstruct set;
constantstruct con;
ottostruct ott;

// 361 entries so that index 360 is valid as well as 0.
float lookup_sin[361];
float lookup_cos[361];

// Every derived value is formed in single precision from the base values, so the
// program's rounding is the one its tables and tests were made with (con.g ~ 9.7983).
void fill_constants()
{
    con.muearth = 3.986012e14f;
    con.rearth = 6378145.0f;
    con.rhoSL = 1.225f;
    con.pSL = 10132.5f;
    con.muair = 1.7894e-5f;
    con.gammaairM1 = 0.4f;
    con.pi = 3.1415927f;
    // Each derived value reads fields assigned above it, so moving a line earlier would make it
    // read zero.
    con.pim2 = 2.0f * con.pi;
    con.pid2 = con.pi / 2.0f;
    con.R = 287.0f;
    con.e = 2.7182817f;
    con.g = con.muearth / (con.rearth * con.rearth);
    con.rho_h20 = 1000.0f;

    con.lbstokgs = 0.4535925f;
    con.kgstolbs = 1.0f / con.lbstokgs;
    con.fttomtrs = 0.3048f;
    con.mtrstoft = 1.0f / con.fttomtrs;
    con.hptowatt = 745.7f;
    con.watttohp = 1.0f / con.hptowatt;
    con.dgrtodgk = 5.0f / 9.0f;
    con.dgktodgr = 1.0f / con.dgrtodgk;
    con.radtodeg = 180.0f / con.pi;
    con.degtorad = 1.0f / con.radtodeg;
    // Knots to m/s: 0.3048 × 1.687809861 ≈ 0.51444.
    con.ktstomsc = con.fttomtrs * 1.687809861f;
    con.msctokts = 1.0f / con.ktstomsc;
    con.rpmtorsc = con.degtorad * 6.0f;
    con.rsctorpm = 1.0f / con.rpmtorsc;
    con.fpmtomsc = con.fttomtrs / 60.0f;
    con.msctofpm = 1.0f / con.fpmtomsc;
    con.nmtomtrs = con.fttomtrs * 6076.1155f;
    con.mtrstonm = 1.0f / con.nmtomtrs;
    con.sftosmtr = con.fttomtrs * con.fttomtrs;
    con.smtrtosf = 1.0f / con.sftosmtr;
    // Uses the derived con.g, not standard gravity: 0.4535925 × 9.7983 ≈ 4.444 N per pound.
    con.lbstontn = con.lbstokgs * con.g;
    con.ntntolbs = 1.0f / con.lbstontn;
    con.ftlbtonm = con.lbstontn * con.fttomtrs;
    con.nmtoftlb = 1.0f / con.ftlbtonm;
    con.endtomed = con.g * con.lbstokgs / (con.fttomtrs * con.fttomtrs * con.fttomtrs * con.fttomtrs);
    con.medtoend = 1.0f / con.endtomed;
    con.enptomep = con.lbstontn * con.smtrtosf;
    con.meptoenp = 1.0f / con.enptomep;
    con.enItomtI = con.sftosmtr * con.lbstokgs;
    con.mtltoenl = 1.0f / con.enItomtI;
    con.nm_to_sm = 1.1507795f;
    con.sm_to_nm = 1.0f / con.nm_to_sm;
    con.mtrtoplt = 1.0f / 150.0f;
    con.plttomtr = 1.0f / con.mtrtoplt;

    // Inclusive bound, filling entries 0 through 360.
    for (int d = 0; d <= 360; d++) {
        lookup_sin[d] = std::sin(static_cast<float>(d) * con.degtorad);
        lookup_cos[d] = std::cos(static_cast<float>(d) * con.degtorad);
    }
}

}  // namespace sylvair
