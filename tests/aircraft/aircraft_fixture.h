// aircraft_fixture.h -- test helpers for the aircraft files: a sandbox whose program folder
// sees the generated airfoils and flaps and the sample aircraft, file writing, and the
// exit alert captured as four lines.
#pragma once

#include <functional>
#include <string>

#include "support/sandbox.h"

namespace sylvair {

extern const char* const sample_files[5];

class aircraft_sandbox : public sandbox {
protected:
    void SetUp() override;
    std::string path_of(const char* name) const;        // a file in the sandbox folder
    std::string sample_path(const char* name) const;    // a committed sample aircraft
    void write_text(const char* name, const std::string& text) const;
    std::string read_text(const std::string& path) const;
    // Runs f; returns the four lines of the exit alert it ended with, or "" when it returned.
    static std::string exit_lines(const std::function<void()>& f);
    // The text with the value of the first line labelled label (after the value) replaced.
    static std::string set_value(std::string text, const std::string& label, const std::string& value);
    // Reads a sample into pln, lets change alter it, writes it as "test.acf" and returns the path.
    std::string variant(int sample, const std::function<void()>& change);
    // Loads the aircraft file at path as the program does at start-up.
    static void load(const std::string& path);
};

}  // namespace sylvair
