// test_aircraft.cpp -- the in-memory test trainer.
#include "flightmodel/test_aircraft.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "app/initgen.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/airfoil_lookup.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {

void make_test_airfoil(int part, float clm)
{
    for (int k = 0; k < 2; k++)
        for (int rt = 0; rt < 2; rt++) {
            afl.clM[part][k][rt] = clm;
            afl.clB[part][k][rt] = 0.0f;
            afl.al_zl[part][k][rt] = 0.0f;
            for (int n = 0; n < 271; n++) {
                float a = n <= 200 ? static_cast<float>(n) / 10.0f : static_cast<float>(n - 180);
                float cd = 0.008f + 0.0002f * a * a;
                afl.cdpos[part][k][rt][n] = afl.cdneg[part][k][rt][n] = fltmin2(cd, 1.8f);
                if (n < 100) continue;
                float cl = a <= 15.0f ? clm * a : clm * 15.0f * fltmax2(1.0f - (a - 15.0f) / 30.0f, 0.4f);
                afl.clpos[part][k][rt][n - 100] = cl;
                afl.clneg[part][k][rt][n - 100] = -cl;
            }
            afl.cmal2[part][k][rt] = -10.0f;
            afl.cmal3[part][k][rt] = 10.0f;
            afl.cm1[part][k][rt] = 0.0f;
            afl.cm2[part][k][rt] = -0.03f;
            afl.cm3[part][k][rt] = -0.03f;
            afl.cm4[part][k][rt] = -0.1f;
        }
    pln.alpha_max[part] = 15.0f;
    pln.slat_effect[part] = 1.0f;
}

// A tapered-free lifting part of els elements and chord c.
static void make_surface(int part, float semilen, float chord, int els, float x, float y, float z, int dihed,
                         float inc)
{
    pln.semilen[part] = semilen;
    pln.Croot[part] = pln.Ctip[part] = chord;
    pln.els[part] = els;
    pln.xarm[part] = x;
    pln.yarm[part] = y;
    pln.zarm[part] = z;
    pln.dihed[part] = dihed;
    for (int e = 0; e < els; e++) {
        pln.s[part][e] = chord * semilen / static_cast<float>(els);
        pln.mac[part][e] = chord;
        pln.anginc[part][e] = inc;
    }
    float span = dihed == 90 ? semilen : 2.0f * semilen;
    pln.AR[part] = span * span / (span * chord);
    pln.e[part] = 0.8f;
    pln.al_D_al0[part] = 1.0f;
    pln.cl_D_cl0[part] = pln.AR[part] / (pln.AR[part] + 2.0f);
    pln.cm_D_cm0[part] = 1.0f;
    make_test_airfoil(part, 0.1f);
}

void lay_flat_ground()
{
    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++) {
            planex[i][j] = 1000.0f * static_cast<float>(i - GRID_I / 2);
            planey[i][j] = 1000.0f * static_cast<float>(j - GRID_J / 2);
            planez[i][j] = 0.0f;
            planediv[i][j] = 0;
            on_water[i][j][0] = on_water[i][j][1] = 0;
        }
}

void set_sea_level_air()
{
    atm.temp_SL = 59.0f;
    atm.baro = 29.92f;
    atm.rho = con.rhoSL;
    atm.crtsig = 1.0f;
    atm.T = 288.15f;
    atm.a = std::sqrt(401.8f * atm.T);
    atm.g = con.g;
}

void make_test_aircraft()
{
    initgen();
    set_sea_level_air();
    pln.Vne = 160.0f;
    pln.entype = 1;
    pln.numen = 1;
    pln.pmax = 120000.0f;
    pln.omegamin = 60.0f;
    pln.omegamax = 282.0f;
    pln.critalt = 0.0f;
    pln.propdir[0] = pln.propdir[1] = 1;
    pln.numblades[0] = 2.0f;
    pln.minpitch[0] = 8.0f;
    pln.maxpitch[0] = 35.0f;
    pln.miprop[0] = 1.5f;
    for (int i = 0; i < 4; i++) {
        pln.cos_vertcant[i] = pln.cos_sidecant[i] = 1.0f;
        rel.oilpmp[i] = rel.thrgov[i] = rel.engine[i] = 1;
        flt.eng_running[i] = 1;
        flt.mixt[i] = 1.0f;
    }
    rel.fc_thr = rel.symflp = rel.trotor = 1;
    rel.oil_rat = 1.0f;

    // Propeller: four rings of a 0.95 m blade, twisted to a roughly constant pitch.
    make_surface(0, 0.95f, 0.11f, 4, -2.0f, 0.0f, 0.0f, 0, 0.0f);
    static const float twist[4] = {30.0f, 12.0f, 4.0f, 0.0f};
    pln.discarea[0] = con.pi * 0.95f * 0.95f;
    for (int k = 0; k < 4; k++) {
        float r0 = 0.95f * static_cast<float>(k) / 4.0f, r1 = 0.95f * static_cast<float>(k + 1) / 4.0f;
        pln.ringarea[0][k] = con.pi * (r1 * r1 - r0 * r0);
        pln.anginc[0][k] = twist[k];
    }

    make_surface(4, 5.0f, 1.5f, 4, 0.0f, -0.5f, -0.3f, 2, 2.0f);
    make_surface(5, 5.0f, 1.5f, 4, 0.0f, 0.5f, -0.3f, 2, 2.0f);
    make_surface(8, 1.6f, 0.9f, 2, 4.5f, -0.2f, 0.2f, 0, -1.0f);
    make_surface(9, 1.6f, 0.9f, 2, 4.5f, 0.2f, 0.2f, 0, -1.0f);
    make_surface(10, 1.4f, 1.0f, 2, 4.7f, 0.0f, 0.3f, 90, 0.0f);
    for (int k = 0; k < 2; k++)
        for (int rt = 0; rt < 2; rt++) afl.cm2[10][k][rt] = afl.cm3[10][k][rt] = 0.0f;  // symmetric fin
    for (int e = 2; e < 4; e++) pln.ailn[4][e] = pln.ailn[5][e] = 1;
    for (int e = 0; e < 2; e++) {
        pln.elev[8][e] = pln.elev[9][e] = 1;
        pln.rudd[10][e] = 1;
        pln.flap[4][e] = pln.flap[5][e] = 1;
    }
    pln.ailn_crat = 0.25f;
    pln.elev_crat = 0.35f;
    pln.rudd_crat = 0.35f;
    pln.fwd_foil = 4;
    for (int n = 0; n <= 50; n++) {
        pln.clflap[n] = 0.02f * static_cast<float>(n);
        pln.cdflap[n] = 0.001f * static_cast<float>(n);
        pln.cmflap[n] = -0.003f * static_cast<float>(n);
    }

    pln.fuse_cd = 0.1f;
    pln.fuse_s_frn = 1.2f;
    pln.fuse_s_sid = 6.0f;
    pln.fuse_s_top = 5.0f;
    pln.fusexcent = 0.5f;
    pln.m_empty = 700.0f;
    flt.m_fixed = 150.0f;
    flt.m_fuel = 100.0f;
    flt.m_total = 950.0f;
    pln.Jxx_unitmass = 1.3f;
    pln.Jyy_unitmass = 1.6f;
    pln.Jzz_unitmass = 2.6f;
    msc.est_Vs = 25.0f;
    msc.prd = 0.05f;
    flt.cat_stage = 29;
    for (int s = 4; s <= 11; s++) {
        flt.slat_effect[s] = 1.0f;
        flt.alpha_max[s] = pln.alpha_max[s];
        flt.CLgrndeffect[s] = flt.CDIgrndeffect[s] = 1.0f;
    }
}

void set_level_flight(float v, float h, float a)
{
    flt.the = fltwrap(a, 0.0f, 360.0f);
    flt.the180 = a;
    flt.psi = flt.psi180 = 0.0f;
    flt.phi = flt.phi180 = 0.0f;
    flt.vx = 0.0;
    flt.vy = v;
    flt.vz = 0.0;
    flt.z = h;
    flt.h = h;
    flt.av = v;
    flt.Alpha = a;
    flt.Beta = 0.0f;
    flt.sinthe = con.sinPLANthe = std::sin(a * con.degtorad);
    flt.costhe = con.cosPLANthe = std::cos(a * con.degtorad);
    flt.sinpsi = con.sinPLANpsi = 0.0f;
    flt.cospsi = con.cosPLANpsi = 1.0f;
    flt.sinphi = con.sinPLANphi = 0.0f;
    flt.cosphi = con.cosPLANphi = 1.0f;
    flt.sinalph = flt.sinthe;
    flt.cosalph = flt.costhe;
    flt.sinbeta = 0.0f;
    flt.cosbeta = 1.0f;
    flt.sinphi_path = 0.0f;
    flt.cosphi_path = 1.0f;
    flt.sinahpath = flt.sinhpath = 0.0f;
    flt.cosahpath = flt.coshpath = 1.0f;
    flt.sinavpath = flt.sinvpath = 0.0f;
    flt.cosavpath = flt.cosvpath = 1.0f;
    flt.vaxial = v * flt.cosalph;
    flt.Qstatic = 0.5f * atm.rho * v * v;
}

}  // namespace sylvair
