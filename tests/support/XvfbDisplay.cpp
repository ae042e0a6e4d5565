#include "support/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace tovan::test {

namespace {

// Long enough for a loaded machine; the server is ready in a fraction of it.
constexpr int READY_TIMEOUT_MS = 20000;

}  // namespace

XvfbDisplay::XvfbDisplay() {
    int ready[2];
    if (pipe(ready) != 0) {
        error_ = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    // The server writes its display number to the pipe once it takes
    // connections, so no number is guessed and none is taken from another run.
    const std::string fd = std::to_string(ready[1]);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          "1920x1200x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    if (spawned != 0) {
        pid_ = -1;
        close(ready[0]);
        error_ = std::string("Xvfb could not start (scripts/setup installs it): ") + std::strerror(spawned);
        return;
    }
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&wait, 1, READY_TIMEOUT_MS) > 0) {
        char chunk[16];
        const ssize_t got = read(ready[0], chunk, sizeof chunk);
        if (got <= 0) break;
        number.append(chunk, size_t(got));
    }
    close(ready[0]);
    if (number.empty() || number.find('\n') == std::string::npos) {
        error_ = "Xvfb named no display";
        return;
    }
    name_ = ":" + number.substr(0, number.find('\n'));
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace tovan::test
