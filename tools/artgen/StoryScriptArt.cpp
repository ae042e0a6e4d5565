// The demo world's story: the task-event table "ui/taskEvent.csv" and the
// scripts it names ("taskEvent/..."), taken as they stand from the demo
// folder that the scripted server's task rules go with. They travel in the
// story pack only, so a run that is not offered it plays no task event.
#include <filesystem>
#include <string>
#include <system_error>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "runtime/io/FileSystem.h"

namespace artgen {

namespace {

class StoryScriptArt : public ArtFamily {
public:
    std::string_view name() const override { return "story-scripts"; }

    void make(ArtOutput& out) const override {
        const std::filesystem::path root = TOVAN_STORY_DIR;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            auto bytes = rt::fs::readAll(it->path());
            // An unreadable script is refused like a bad path, so the build fails.
            const std::string path = it->path().lexically_relative(root).generic_string();
            out.put(ArtOutput::Place::Story, bytes ? path : "/" + path,
                    bytes ? std::move(bytes).value() : std::vector<uint8_t>());
        }
        if (ec) out.put(ArtOutput::Place::Story, "/" + root.generic_string(), std::vector<uint8_t>());
    }
};

const ArtFamily::Registrar<StoryScriptArt> registered;

}  // namespace

}  // namespace artgen
