// aircraft_fixture.cpp -- the aircraft test sandbox.
#include "aircraft/aircraft_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstring>

#include "aircraft/aircraft_file.h"
#include "aircraft/aircraft_load.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "platform/headless.h"

namespace sylvair {

const char* const sample_files[5] = {"Alder 180 Trainer.acf", "Birch 90 Twin.acf", "Cedar 525 Jet.acf",
                                     "Dogwood 206 Helicopter.acf", "Elm 21 Glider.acf"};

void aircraft_sandbox::SetUp()
{
    sandbox::SetUp();
    for (const char* folder : {"airfoils", "flaps"}) {
        std::filesystem::create_directory(std::string(dir) + folder);
        for (const auto& entry : std::filesystem::directory_iterator(std::string(build_app_dir()) + folder))
            std::filesystem::copy_file(entry.path(), std::string(dir) + folder + "/" + entry.path().filename().string());
    }
}

std::string aircraft_sandbox::path_of(const char* name) const { return std::string(dir) + name; }

std::string aircraft_sandbox::sample_path(const char* name) const
{
    return std::string(SYLVAIR_SOURCE_DIR) + "data/program/Aircraft/" + name;
}

void aircraft_sandbox::write_text(const char* name, const std::string& text) const
{
    std::ofstream out(path_of(name), std::ios::binary);
    out << text;
}

std::string aircraft_sandbox::read_text(const std::string& path) const
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string aircraft_sandbox::exit_lines(const std::function<void()>& f)
{
    try {
        f();
    } catch (const exit_alert_exception& e) {
        return std::string(e.lines[0]) + "|" + e.lines[1] + "|" + e.lines[2] + "|" + e.lines[3];
    }
    return "";
}

std::string aircraft_sandbox::set_value(std::string text, const std::string& label, const std::string& value)
{
    size_t at = text.find(" " + label + "\n");
    EXPECT_NE(at, std::string::npos) << label;
    if (at == std::string::npos) return text;
    size_t start = text.rfind('\n', at) + 1;
    return text.replace(start, at - start, value);
}

std::string aircraft_sandbox::variant(int sample, const std::function<void()>& change)
{
    C_to_C("test.acf", pln.C_file);
    EXPECT_EQ(inf_open(sample_path(sample_files[sample]).c_str(), KIND_AIRCRAFT, ACF_VERSION, 1), 1);
    read_plane_file();
    inf.close();
    change();
    std::string path = path_of("test.acf");
    EXPECT_EQ(write_plane_file(path.c_str()), 1);
    std::memset(&pln, 0, sizeof pln);
    return path;
}

void aircraft_sandbox::load(const std::string& path)
{
    C_to_C(path.c_str(), pln.C_path);
    const char* slash = std::strrchr(pln.C_path, '/');
    C_to_C(slash ? slash + 1 : pln.C_path, pln.C_file);
    load_plane();
}

}  // namespace sylvair
