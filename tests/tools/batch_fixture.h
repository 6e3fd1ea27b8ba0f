// batch_fixture.h -- runs sylvair-batch from a test's own program folder: files written there,
// the exit status of a run, its standard output and error read back.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/sandbox.h"

namespace sylvair {

class batch_sandbox : public sandbox {
protected:
    std::string write(const char* name, const char* text)
    {
        std::string path = std::string(dir) + name;
        std::FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
        return path;
    }
    // The exit status of sylvair-batch with args; its output goes to out.txt and err.txt.
    int run(const std::string& args)
    {
        std::string command = std::string("'") + build_app_dir() + "sylvair-batch' " + args + " >'" + dir +
                              "out.txt' 2>'" + dir + "err.txt'";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string read(const char* name)
    {
        std::string text;
        std::FILE* f = std::fopen((std::string(dir) + name).c_str(), "r");
        if (!f) return text;
        char buf[4096];
        while (std::fgets(buf, sizeof buf, f)) text += buf;
        std::fclose(f);
        return text;
    }
};

}  // namespace sylvair
