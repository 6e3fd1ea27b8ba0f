// sample_world_test.cpp -- the shipped sample world: its airport and navaid database, the
// generated quadrants meeting exactly at their shared edges, and flights of 200 nm from KSBD
// in every direction that move the region over continuous terrain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform.h"
#include "world/nav_database.h"
#include "world/terrain_region.h"
#include "world/world_state.h"
#include "support/sandbox.h"

namespace sylvair {
namespace {

class sample_world : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        C_to_C(build_app_dir(), cd_path);
        init_country_data();
    }
    int airport(const char* id)
    {
        for (int a = 0; a <= env.aptmax; a++)
            if (std::strncmp(apt_id[a], id, 4) == 0) return a;
        return -1;
    }
};

TEST_F(sample_world, database_holds_the_region_and_the_favorites)
{
    int in_area = 0;
    for (int a = 0; a <= env.aptmax; a++) {
        SCOPED_TRACE(apt_id[a]);
        EXPECT_EQ(std::strlen(apt_id[a]), 4u);
        EXPECT_GT(apt_len[a][0], 1);
        EXPECT_GT(apt_width[a][0], 0);
        for (int r = 0; r < 3; r++) EXPECT_TRUE(apt_hdng[a][r] >= 0 && apt_hdng[a][r] < 360);
        in_area += apt_lat[a][0] > 32 && apt_lat[a][0] < 36 && apt_lon[a][0] > -120 && apt_lon[a][0] < -114;
    }
    EXPECT_GE(in_area, 40);
    for (const char* id : {"KSBD", "KTRM", "KLAX", "KONT", "KPSP", "KSAN", "KBUR", "KVNY", "KLGB", "KSNA", "KRIV",
                           "KPMD", "KEDW", "KNZY", "KNKX", "KCRQ", "KSBA", "KBKL", "KCGX"})
        EXPECT_GE(airport(id), 0) << id;
    // Every localizer of an ILS has its glide slope, on the same frequency.
    int ils = 0;
    for (int n = 0; n <= env.navmax - 2; n++) {
        if (nav_type[n] != NAV_ILS) continue;
        ils++;
        int gs = 0;
        for (int m = 0; m <= env.navmax - 2; m++)
            gs += nav_type[m] == NAV_GS && std::strcmp(nav_id[m], nav_id[n]) == 0 && nav_f1[m] == nav_f1[n] &&
                  nav_f2[m] == nav_f2[n];
        EXPECT_EQ(gs, 1) << nav_id[n];
    }
    EXPECT_GE(ils, 20);
}

// A receiver tuned to a localizer hears the nearest station on that frequency: within 18 nm of
// its localizer (the service volume of an approach) a pilot must never hear another one, so
// two localizers sharing a frequency lie more than 36 nm apart (KSBD 06 and KONT 26R, 18 nm
// apart, swapped under an ILS approach flown from one field to the other).
TEST_F(sample_world, localizers_sharing_a_frequency_lie_far_apart)
{
    for (int n = 0; n <= env.navmax; n++)
        for (int m = n + 1; m <= env.navmax; m++) {
            int loc_n = nav_type[n] == NAV_ILS || nav_type[n] == NAV_LOC;
            int loc_m = nav_type[m] == NAV_ILS || nav_type[m] == NAV_LOC;
            if (!loc_n || !loc_m || nav_f1[n] != nav_f1[m] || nav_f2[n] != nav_f2[m]) continue;
            if (std::strcmp(nav_id[n], nav_id[m]) == 0) continue;
            float north = (nav_lat[n] - nav_lat[m]) * 60.0f;
            float east = (nav_lon[n] - nav_lon[m]) * 60.0f * std::cos(nav_lat[n] * 0.0174533f);
            EXPECT_GT(std::hypot(north, east), 36.0f) << nav_id[n] << " and " << nav_id[m] << " on " << nav_f1[n]
                                                       << "." << nav_f2[n];
        }
}

TEST_F(sample_world, quadrants_meet_exactly_at_shared_edges)
{
    // Heights of the shared edge points of horizontally and vertically neighbouring files.
    auto read_z = [this](int L, int M, float z[60][80]) {
        char name[40];
        return_latlon_str_ENV(L, M, name, 1);
        std::FILE* f = std::fopen((std::string(cd_path) + "DATA/" + name).c_str(), "rb");
        if (!f) return false;
        std::fseek(f, 5, SEEK_SET);
        for (int j = 0; j < 80; j++)
            for (int i = 0; i < 60; i++) {
                float v[4];
                if (std::fread(v, 4, 4, f) != 4) break;
                z[i][j] = v[2];
            }
        std::fclose(f);
        return true;
    };
    static float a[60][80], east[60][80], north[60][80];
    int compared = 0;
    for (int L = 30; L < 37; L++)
        for (int M = -123; M < -113; M++) {
            if (!read_z(L, M, a)) continue;
            if (read_z(L, M + 1, east)) {
                for (int j = 0; j < 80; j++, compared++) ASSERT_EQ(a[59][j], east[0][j]) << L << " " << M;
            }
            if (read_z(L + 1, M, north)) {
                for (int i = 0; i < 60; i++, compared++) ASSERT_EQ(a[i][79], north[i][0]) << L << " " << M;
            }
        }
    EXPECT_GT(compared, 5000);
}

TEST_F(sample_world, flights_of_200_nm_from_ksbd_move_over_continuous_terrain)
{
    int sbd = airport("KSBD");
    ASSERT_GE(sbd, 0);
    const int headings[] = {0, 90, 180, 270};
    for (int h : headings) {
        SCOPED_TRACE(h);
        flt.lat = apt_lat[sbd][0];
        flt.lon = apt_lon[sbd][0];
        env.lat_sou = round(flt.lat - 1.0f);
        env.lon_wes = round(flt.lon - 1.5f);
        load_region();
        EXPECT_EQ(env.lat_sou, 33);
        EXPECT_EQ(env.lon_wes, -119);
        float lat0 = flt.lat, lon0 = flt.lon;
        int moves = 0;
        for (int nm = 2; nm <= 200; nm += 2) {
            flt.lat = lat0 + nm * std::cos(h * con.degtorad) / 60.0f;
            flt.lon = lon0 + nm * std::sin(h * con.degtorad) / (60.0f * std::cos(lat0 * con.degtorad));
            if (!move_region()) continue;
            moves++;
            for (int i = 0; i < GRID_I - 1; i++)
                for (int j = 0; j < GRID_J - 1; j++) {
                    ASSERT_GT(planex[i + 1][j], planex[i][j]);
                    ASSERT_GT(planey[i][j + 1], planey[i][j]);
                }
        }
        EXPECT_GE(moves, 3);
        // The moved grid holds the same heights as the region loaded afresh at its place: the
        // seams of the quadrants read on the way join without steps.
        static float moved[GRID_I][GRID_J];
        std::memcpy(moved, planez, sizeof moved);
        load_region();
        for (int i = 0; i < GRID_I; i++)
            for (int j = 0; j < GRID_J; j++) ASSERT_NEAR(moved[i][j], planez[i][j], 1.0f) << i << " " << j;
    }
}

}  // namespace
}  // namespace sylvair
