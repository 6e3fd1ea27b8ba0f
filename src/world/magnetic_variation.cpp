// magnetic_variation.cpp -- the world magnetic variation table (IGRF 1995 at sea level, every
// 30 degrees of latitude and 10 of longitude, with the chart values at a few grid points) and
// its bilinear lookup. The rows are printed by tools/declination_table from
// data/world/igrf1995.txt.
#include "world/magnetic_variation.h"

#include <cmath>
#include <iterator>

#include "core/helpers.h"
#include "core/records.h"

namespace sylvair {

// Tangent of the variation; rows latitude -60, -30, 0, 30, 60, columns longitude -180..180.
static const float var_tan[5][37] = {
    {0.9895825f, 0.9589655f, 0.9227734f, 0.8909675f, 0.8631768f, 0.8390996f,
     0.8011511f, 0.7453770f, 0.6669171f, 0.5634710f, 0.4452287f, 0.3191407f,
     0.1943803f, 0.0804581f, -0.0209470f, -0.1068692f, -0.1835343f, -0.2604805f,
     -0.3501950f, -0.4599486f, -0.6032386f, -0.7812856f, -1.0034968f, -1.2845566f,
     -1.6318517f, -2.0685994f, -2.6050891f, -3.1715948f, -3.5339251f, -3.1523994f,
     -1.9128236f, -0.5703899f, 0.3076402f, 0.7508212f, 0.9390625f, 0.9965154f,
     0.9895825f},  // latitude -60
    {0.2981129f, 0.3038232f, 0.3019178f, 0.3019178f, 0.3000144f, 0.2981129f,
     0.2981129f, 0.3000144f, 0.2943160f, 0.2604805f, 0.1781271f, 0.0471588f,
     -0.1104010f, -0.2623451f, -0.3758753f, -0.4452287f, -0.4812675f, -0.4877326f,
     -0.4578357f, -0.4019974f, -0.3659480f, -0.3979483f, -0.4855739f, -0.5750255f,
     -0.6152041f, -0.5890450f, -0.4985816f, -0.3619949f, -0.2107331f, -0.0874887f,
     0.0017453f, 0.0716809f, 0.1352053f, 0.1961922f, 0.2456236f, 0.2810873f,
     0.2981129f},  // latitude -30
    {0.1817308f, 0.1727300f, 0.1619647f, 0.1601740f, 0.1619647f, 0.1619647f,
     0.1619647f, 0.1619647f, 0.1458842f, 0.0962890f, 0.0104724f, -0.1068692f,
     -0.2327073f, -0.3326557f, -0.3778685f, -0.3619949f, -0.2943160f, -0.2107331f,
     -0.1405408f, -0.0839723f, -0.0349208f, -0.0017453f, -0.0052360f, -0.0384161f,
     -0.0751904f, -0.0874887f, -0.0751904f, -0.0454097f, -0.0104724f, 0.0122179f,
     0.0209470f, 0.0331734f, 0.0611626f, 0.1015763f, 0.1423211f, 0.1709331f,
     0.1817308f},  // latitude 0
    {0.1423211f, 0.1817308f, 0.2070900f, 0.2271944f, 0.2419255f, 0.2437737f,
     0.2308682f, 0.1961922f, 0.1281030f, 0.0244395f, -0.1015763f, -0.2198643f,
     -0.2981129f, -0.3210649f, -0.2943160f, -0.2363900f, -0.1673426f, -0.0980509f,
     -0.0419124f, -0.0017453f, 0.0261859f, 0.0454097f, 0.0506578f, 0.0436609f,
     0.0314263f, 0.0192010f, 0.0122179f, 0.0052360f, -0.0122179f, -0.0401641f,
     -0.0751904f, -0.0945278f, -0.0839723f, -0.0436609f, 0.0192010f, 0.0857302f,
     0.1423211f},  // latitude 30
    {0.0998133f, 0.2143814f, 0.3249197f, 0.4203613f, 0.4942308f, 0.5272402f,
     0.4985816f, 0.3818629f, 0.1583844f, -0.1458842f, -0.4327386f, -0.6008606f,
     -0.6494076f, -0.6056215f, -0.5139302f, -0.4080924f, -0.3019178f, -0.1980053f,
     -0.1033399f, -0.0157093f, 0.0646671f, 0.1369830f, 0.1998197f, 0.2511826f,
     0.2829715f, 0.2848575f, 0.2456236f, 0.1565958f, 0.0296793f, -0.1086348f,
     -0.2180353f, -0.2698207f, -0.2623451f, -0.2070900f, -0.1192428f, -0.0139635f,
     0.0998133f},  // latitude 60
};
static_assert(std::size(var_tan) == 5 && std::size(var_tan[0]) == 37);

// The table's angles (radians) worked out once: the flight step looks the variation up every pass.
static float var_deg(int row, int col)
{
    struct angles {
        float v[5][37];
        angles()
        {
            for (int r = 0; r < 5; r++)
                for (int c = 0; c < 37; c++) v[r][c] = std::atan(var_tan[r][c]);
        }
    };
    static const angles table;
    return table.v[row][col] * con.radtodeg;
}

int find_var(float lat, float lon)
{
    int lat0 = intlim(intnear(flt_to_int(lat), 30, 0), -60, 30);
    int lon0 = intlim(intnear(flt_to_int(lon), 10, 0), -180, 170);
    int row = (lat0 + 60) / 30;
    int col = (lon0 + 180) / 10;
    float la = static_cast<float>(lat0), lo = static_cast<float>(lon0);
    float west = interp(la, var_deg(row, col), la + 30.0f, var_deg(row + 1, col), lat);
    float east = interp(la, var_deg(row, col + 1), la + 30.0f, var_deg(row + 1, col + 1), lat);
    return flt_to_int(interp(lo, west, lo + 10.0f, east, lon));
}

}  // namespace sylvair
