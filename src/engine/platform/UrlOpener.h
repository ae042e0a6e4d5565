#pragma once

#include <functional>
#include <string>
#include <string_view>

// Opens a web address in the system's browser, or hands a package address
// to the system's opener, the way a desktop does it: the opener program
// ("xdg-open") is started directly with the address as its one argument. No
// shell ever sees the address, so nothing in it is expanded or run.
//
// Only absolute http and https addresses with a host are passed on, and
// nothing with spaces or control characters in it: the address may come
// from a server's answer, and an argument that is not such an address (a
// local file, another scheme, an option of the opener) is refused. Refusals
// are logged without the address, which may carry a token.
//
// Tests replace the launcher to see what would be started.
class UrlOpener {
public:
    // Starts program with the address; false when it could not be started.
    using Launcher = std::function<bool(const std::string& program, const std::string& address)>;

    static constexpr size_t MAX_LENGTH = 4096;

    static inline std::string program = "xdg-open";

    static bool isWebAddress(std::string_view url);
    static bool isHttpsAddress(std::string_view url);

    // True when the address was handed to the opener.
    static bool open(std::string_view url);
    // As open, for https addresses only.
    static bool openHttps(std::string_view url);

    // An empty launcher restores starting the opener program.
    static void setLauncher(Launcher launcher);

    // Starts program with one argument, without a shell, in its own process
    // group; the child is reaped on the loop once it ends. The process id,
    // or -1 when it could not be started.
    static int spawn(const std::string& program, const std::string& argument);

private:
    static bool launch(std::string_view url);
    static void reapLater(int pid);

    static inline Launcher launcher_;
};
