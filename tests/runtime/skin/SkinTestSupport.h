#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"

namespace rt::test {

// A registry of its own on the virtual loop, with the log caught so a test
// can read what was reported.
struct SkinWorld {
    SkinWorld() {
        // Text measures with the bundled font, which must be chosen before the first layout.
        FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf");
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        setLogSink([this](std::string_view tag, std::string_view message) {
            logged.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    ~SkinWorld() { setLogSink({}); }

    // Loads a library text whose files would lie in `folder`.
    Result<int> load(std::string_view body, std::string source = "test.skn",
                     const std::filesystem::path& folder = "/nowhere") {
        return classes.loadText("<skins>\n" + std::string(body) + "\n</skins>", folder, std::move(source));
    }

    ClassRegistry classes;
    std::vector<std::string> logged;
};

// The names of a container's children, front to back order as a list: "a b c".
inline std::string childNames(const DisplayObjectContainer& c) {
    std::string s;
    for (const auto& child : c.children()) s += (s.empty() ? "" : " ") + child->name();
    return s;
}

// Counts a tree's objects, itself included.
inline int countObjects(const DisplayObject& o) {
    int n = 1;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        for (const auto& child : c->children()) n += countObjects(*child);
    }
    return n;
}

}  // namespace rt::test
