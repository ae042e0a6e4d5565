#pragma once

#include <string>
#include <vector>

#include "devserver/DevServer.h"

namespace devserver {

// The devserver executable's arguments. Kept apart from main so tests can
// check what the process would do: which ports, which address (loopback
// unless --host says otherwise), or the usage text.
struct CommandLine {
    DevServer::Options options;
    std::string scenarioFile;
    std::string root;
    bool quiet = false;
    bool help = false;
    std::string error;  // empty when the arguments make sense

    static CommandLine parse(const std::vector<std::string>& args);
    static const char* usage();
};

}  // namespace devserver
