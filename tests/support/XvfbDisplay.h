#pragma once

#include <sys/types.h>

#include <string>

namespace tovan::test {

// An X server of the test's own (Xvfb on a display number it picks itself),
// for the few tests that need a real window: a window on SDL's offscreen
// driver never meets what a display server does to it (a resize from
// outside, a driver that shares its pixels with the server). The server
// ends with the object.
//
//     XvfbDisplay x;
//     ASSERT_TRUE(x.started()) << x.error();
//     setenv("DISPLAY", x.name().c_str(), 1);
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool started() const { return !name_.empty(); }
    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string error_;
};

}  // namespace tovan::test
