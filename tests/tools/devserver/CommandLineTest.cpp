/*
 * Checks which options CommandLine::parse fills in from an argument list and which lists it
 * answers with an error text.
 */
#include "devserver/CommandLine.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

TEST(CommandLineTest, HelpAndLoopbackByDefault) {
    EXPECT_TRUE(CommandLine::parse({"--help"}).help);
    EXPECT_NE(std::string(CommandLine::usage()).find("usage: devserver"), std::string::npos);

    CommandLine line = CommandLine::parse({"--scenario", "demo.json", "--tcp", "8001", "--http", "0"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.options.host, "127.0.0.1");
    EXPECT_TRUE(line.options.tcp && line.options.http);
    EXPECT_EQ(line.options.tcpPort, 8001);
    // Port 0 is kept as given and still turns HTTP on.
    EXPECT_EQ(line.options.httpPort, 0);
    EXPECT_EQ(line.scenarioFile, "demo.json");

    EXPECT_EQ(CommandLine::parse({"--http", "80", "--host", "0.0.0.0"}).options.host, "0.0.0.0");
    // Naming one port leaves the other listener off.
    EXPECT_FALSE(CommandLine::parse({"--http", "80"}).options.tcp);
}

TEST(CommandLineTest, MistakesAreErrors) {
    // A scenario without a port is refused like an empty list; 65536 is one past the highest port,
    // and "80x" begins with a valid number.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {},
             {"--scenario", "x.json"},
             {"--tcp"},
             {"--tcp", "65536"},
             {"--tcp", "-1"},
             {"--http", "80x"},
             {"--port", "1"},
         }) {
        EXPECT_FALSE(CommandLine::parse(args).error.empty()) << (args.empty() ? "" : args[0]);
    }
}

}  // namespace
}  // namespace devserver
