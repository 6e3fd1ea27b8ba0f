// fuzz_reader.cpp -- one fuzz target per reader of outside data: the input becomes that reader's
// file in a private program folder and is read as the program reads it.  The program's own exit
// alert (an exception from the headless backend) is a clean end; a crash, a hang or a sanitizer
// report is a finding.  Built with libFuzzer under clang (SYLVAIR_FUZZ), or as a replay driver
// that reads the files named on its command line (the corpus and the reproducers under tests/).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "aircraft/aircraft_load.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/airfoil_file.h"
#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "app/main_loop.h"
#include "core/records.h"
#include "platform/headless.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "prefs/preferences.h"
#include "world/nav_database.h"
#include "world/terrain_region.h"
#include "world/world_state.h"

namespace fs = std::filesystem;
using namespace sylvair;

namespace {

enum { READ_AIRCRAFT, READ_AIRFOIL, READ_FLAP, READ_AIRPORTS, READ_NAVAIDS, READ_TERRAIN, READ_PREFS, READ_BITMAP };

std::string folder;  // the private program folder, ending in '/'

void set_up_once()
{
    if (!folder.empty()) return;
    char templ[] = "/tmp/sylvair-fuzz-XXXXXX";
    folder = std::string(mkdtemp(templ)) + "/";
    std::error_code ec;
    fs::path from(SYLVAIR_APP_DIR);
    for (const char* sub : {"airfoils", "flaps", "additional nav data", "bitmaps"})
        fs::copy(from / sub, fs::path(folder) / sub, fs::copy_options::recursive, ec);
    fs::create_directories(fs::path(folder) / "additional nav data" / "+030-120", ec);
    headless_throw_on_exit = 1;
}

void write_file(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
}

void read_input(const uint8_t* data, size_t size)
{
    clear_records();
    fill_constants();
    C_to_C(folder.c_str(), app_path);
    C_to_C(folder.c_str(), cd_path);
    std::string file = folder + "input";
    switch (FUZZ_READER) {
    case READ_AIRCRAFT:
        write_file(file, data, size);
        C_to_C(file.c_str(), pln.C_path);
        C_to_C("input", pln.C_file);
        load_plane();
        break;
    case READ_AIRFOIL:
        write_file(file, data, size);
        grabafoil(file.c_str(), 4, 0, 0);
        break;
    case READ_FLAP:
        write_file(file, data, size);
        read_flap_file(file.c_str());
        break;
    case READ_AIRPORTS:
    case READ_NAVAIDS: {
        std::string db = folder + "additional nav data/" + (FUZZ_READER == READ_AIRPORTS ? "apt_dat" : "nav_dat");
        std::string keep = db + ".sample";
        std::error_code ec;
        if (!fs::exists(keep)) fs::copy_file(db, keep, ec);
        write_file(db, data, size);
        init_country_data();
        fs::copy_file(keep, db, fs::copy_options::overwrite_existing, ec);
        break;
    }
    case READ_TERRAIN:
        write_file(folder + "additional nav data/+030-120/+033-119.env", data, size);
        env.lat_sou = 33;
        env.lon_wes = -119;
        read_quadrant(33, -119, 0);
        break;
    case READ_PREFS:
        write_file(file, data, size);
        C_to_C(file.c_str(), prefs_path);
        if (inf_open(prefs_path, KIND_ANY, PREFS_VERSION, 0)) grab_prefs();
        break;
    case READ_BITMAP:
        write_file(folder + "bitmaps/9999.bmp", data, size);
        MACIBM_bitmap(0, 0, 9999);
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    set_up_once();
    try {
        read_input(data, size);
    } catch (const exit_alert_exception&) {
        // the program's own clear error
    }
    inf.close();
    inf.clear();
    return 0;
}

#ifndef SYLVAIR_LIBFUZZER
// Replay: each file named on the command line is one input.
int main(int argc, char** argv)
{
    int inputs = 0;
    auto replay = [&](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        inputs++;
    };
    for (int n = 1; n < argc; n++) {
        std::error_code ec;
        if (fs::is_directory(argv[n], ec)) {
            for (const auto& entry : fs::directory_iterator(argv[n], ec))
                if (entry.is_regular_file()) replay(entry.path());
        } else {
            replay(argv[n]);
        }
    }
    std::printf("%d inputs read\n", inputs);
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
#endif
