// devserver: the scripted game and update server as its own process, for
// running the client by hand. Loopback only unless --host says otherwise.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "devserver/CommandLine.h"
#include "devserver/DevServer.h"
#include "runtime/io/IoContext.h"
#include "runtime/loop/RunLoop.h"

int main(int argc, char** argv) {
    auto line = devserver::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
        std::fputs(devserver::CommandLine::usage(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "devserver: %s\n%s", line.error.c_str(), devserver::CommandLine::usage());
        return 2;
    }
    devserver::Scenario scenario;
    if (!line.scenarioFile.empty()) {
        auto loaded = devserver::Scenario::load(line.scenarioFile);
        if (!loaded) {
            std::fprintf(stderr, "devserver: %s\n", loaded.error().c_str());
            return 1;
        }
        scenario = std::move(loaded.value());
    }
    if (!line.root.empty()) scenario.httpRoot = line.root;

    rt::RunLoop& loop = rt::RunLoop::instance();
    loop.reset(rt::RunLoop::Driver::Real);
    devserver::DevServer server(std::move(scenario));
    // Quiet leaves out all but the requests no rule answers: a client
    // waiting on one would otherwise wait in silence.
    server.setLogger([quiet = line.quiet](const std::string& text) {
        if (!quiet || text.find(" no rule for ") != std::string::npos)
            std::fprintf(stderr, "%s\n", text.c_str());
    });
    auto started = server.start(line.options);
    if (!started) {
        std::fprintf(stderr, "devserver: %s\n", started.error().c_str());
        return 1;
    }
    if (line.options.tcp) std::printf("tcp %s:%d\n", server.host().c_str(), server.tcpPort());
    if (line.options.http) std::printf("http %s:%d\n", server.host().c_str(), server.httpPort());
    std::fflush(stdout);

    asio::signal_set signals(rt::IoContext::get(), SIGINT, SIGTERM);
    signals.async_wait([&loop](const asio::error_code& ec, int) {
        if (!ec) loop.quit();
    });
    rt::IoContext::attach();
    loop.run();
    server.stop();
    return 0;
}
