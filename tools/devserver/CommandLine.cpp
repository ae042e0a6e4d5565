/*
 * Turns the argument list into a CommandLine without starting anything or printing. parse() goes
 * left to right and stops at the first error or at a help option, so error holds the first problem
 * found. The caller has to look at help and error before using the options.
 */
#include "devserver/CommandLine.h"

#include <cstdlib>

namespace devserver {
namespace {

// strtol stops at the first character that is no digit, so *end refuses "80x". A number too big
// for long comes back as the largest long and fails the range check. out changes only on success.
bool port(const std::string& text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || value < 0 || value > 65535) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

const char* CommandLine::usage() {
    return R"(usage: devserver [--scenario FILE] [--tcp PORT] [--http PORT] [--host ADDRESS]
                 [--root FOLDER] [--quiet]

Runs the scripted game server (TCP) and update server (HTTP) of a scenario
file (see tools/devserver/README.md) until interrupted.

  --scenario FILE   the scenario; without one the server records and answers
                    nothing, and HTTP serves only --root
  --tcp PORT        listen for game connections on PORT (0: any free port)
  --http PORT       listen for HTTP on PORT (0: any free port)
  --host ADDRESS    the address to listen on; 127.0.0.1 unless given
  --root FOLDER     serve files under FOLDER (overrides the scenario's root)
  --quiet           do not log what arrives
  --help            print this and exit

At least one of --tcp and --http is needed. The bound ports are printed as
"tcp ADDRESS:PORT" and "http ADDRESS:PORT" lines on standard output.
)";
}

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine line;
    // DevServer::Options has both listeners on by default; here each one has to be asked for by
    // its port option.
    line.options.tcp = false;
    line.options.http = false;
    // A long run would only grow memory; the log shows what arrives.
    line.options.record = false;
    for (size_t i = 0; i < args.size() && line.error.empty(); ++i) {
        const std::string& arg = args[i];
        // The next argument is the value whatever it looks like: "--root --quiet" names a folder
        // "--quiet".
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            // Returns before the check for --tcp or --http, so help needs neither; arguments after
            // it are not looked at.
            return line;
        } else if (arg == "--quiet") {
            line.quiet = true;
        } else if (arg != "--scenario" && arg != "--root" && arg != "--host" && arg != "--tcp" &&
                   arg != "--http") {
            line.error = "unknown option " + arg;
        } else if (!hasValue) {
            line.error = arg + " needs a value";
        } else if (arg == "--scenario") {
            // Stepping i past the value keeps the loop from reading it as an option. When an
            // option is repeated, the last value wins.
            line.scenarioFile = args[++i];
        } else if (arg == "--root") {
            line.root = args[++i];
        } else if (arg == "--host") {
            line.options.host = args[++i];
        } else {
            bool tcp = arg == "--tcp";
            if (!port(args[++i], tcp ? line.options.tcpPort : line.options.httpPort)) {
                // i already stands on the value here, so the message shows the text that was
                // refused.
                line.error = "bad port " + args[i];
            }
            (tcp ? line.options.tcp : line.options.http) = true;
        }
    }
    // An earlier error is kept, as it tells the user more than this one.
    if (line.error.empty() && !line.options.tcp && !line.options.http) line.error = "give --tcp or --http";
    return line;
}

}  // namespace devserver
