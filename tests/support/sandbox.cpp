// sandbox.cpp -- the per-test temporary program folder and start-up zero fill.
#include "support/sandbox.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/main_loop.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/sound_device.h"

namespace sylvair {

const char* build_app_dir() { return SYLVAIR_APP_DIR; }

void sandbox::SetUp()
{
    char templ[] = "/tmp/sylvair-test-XXXXXX";
    char* made = mkdtemp(templ);
    ASSERT_NE(made, nullptr);
    std::snprintf(dir, sizeof dir, "%s/", made);
    char config[400];
    std::snprintf(config, sizeof config, "%sconfig", dir);
    setenv("XDG_CONFIG_HOME", config, 1);
    // As a fresh program: every record zero, con included (the view fields in it are written
    // as the program runs), then the constants.
    clear_records();
    std::memset(&con, 0, sizeof con);
    fill_constants();
    headless_set_clock(0);
    C_to_C(dir, app_path);
    C_to_C(dir, cd_path);
    std::snprintf(prefs_path, sizeof prefs_path, "%sconfig/sylvair/Sylvair Heritage.prf", dir);
    // The airport and navaid database that start-up reads; terrain stays out (open sea).
    std::error_code ec;
    std::filesystem::copy(std::filesystem::path(build_app_dir()) / "additional nav data",
                          std::filesystem::path(dir) / "additional nav data",
                          std::filesystem::copy_options::recursive, ec);
    // The resource pictures that the panel and the windows draw, and the sounds, shared read-only.
    for (const char* shared : {"bitmaps", "sounds"})
        std::filesystem::create_directory_symlink(std::filesystem::path(build_app_dir()) / shared,
                                                  std::filesystem::path(dir) / shared, ec);
}

void sandbox::TearDown()
{
    dispose_sound();
    for (std::FILE** f : {&error_out, &sylvair_out, &sylvair_box}) {
        if (*f) std::fclose(*f);
        *f = nullptr;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace sylvair
