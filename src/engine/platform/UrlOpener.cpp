#include "engine/platform/UrlOpener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

extern char** environ;

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// The scheme's length with "://", or 0 when it is neither http nor https.
size_t webSchemeLength(std::string_view url) {
    if (startsWithNoCase(url, "https://")) return 8;
    if (startsWithNoCase(url, "http://")) return 7;
    return 0;
}

}  // namespace

bool UrlOpener::isWebAddress(std::string_view url) {
    if (url.empty() || url.size() > MAX_LENGTH) return false;
    const size_t scheme = webSchemeLength(url);
    if (scheme == 0) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f || c == '\\') return false;
    }
    const size_t hostEnd = url.find_first_of("/?#", scheme);
    const std::string_view authority = url.substr(scheme, hostEnd - scheme);
    // The host part, without any user part before an "@".
    const std::string_view host = authority.substr(authority.find('@') + 1);
    return !host.empty() && host.front() != ':';
}

bool UrlOpener::isHttpsAddress(std::string_view url) {
    return isWebAddress(url) && startsWithNoCase(url, "https://");
}

bool UrlOpener::open(std::string_view url) {
    if (!isWebAddress(url)) {
        rt::log("UrlOpener", "refused to open an address that is not http or https");
        return false;
    }
    return launch(url);
}

bool UrlOpener::openHttps(std::string_view url) {
    if (!isHttpsAddress(url)) {
        rt::log("UrlOpener", "refused to open an address that is not https");
        return false;
    }
    return launch(url);
}

void UrlOpener::setLauncher(Launcher launcher) {
    launcher_ = std::move(launcher);
}

bool UrlOpener::launch(std::string_view url) {
    const std::string address(url);
    if (launcher_) return launcher_(program, address);
    return spawn(program, address) > 0;
}

int UrlOpener::spawn(const std::string& program, const std::string& argument) {
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The client ignores SIGPIPE for its sockets and may block signals; the
    // opener starts with the defaults, in a group of its own so that a
    // terminal's interrupt of the client does not reach the browser.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (failed != 0) {
        rt::log("UrlOpener", "could not start " + program);
        return -1;
    }
    reapLater(pid);
    return pid;
}

void UrlOpener::reapLater(int pid) {
    // Openers hand the address on and end at once; a child still running is
    // looked at again a second later, so no zombie is left behind.
    rt::RunLoop::instance().schedule(1000, rt::listener([pid] {
                                         int status = 0;
                                         const pid_t done = ::waitpid(pid, &status, WNOHANG);
                                         // 0: still running. Anything else: reaped now, or by someone else.
                                         if (done == 0) reapLater(pid);
                                     }));
}
