#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/view/ViewManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

// Reads back the pictures FlyImg has put on the top 2D root as "kind num"
// ("hp 120", "dodge"): the kind from the holder's name, the number from the
// frames its digit clips stand on.
namespace flymarks {

inline void loadSkins() {
    rt::ClassRegistry::instance().load(TOVAN_SOURCE_DIR "/assets/ui/login.skn");
}

// The digits of the first group of clips under a picture.
inline std::string digitsOf(const rt::DisplayObject& object) {
    auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object);
    if (!container || container->numChildren() == 0) return "";
    std::string digits;
    for (int i = 0; i < container->numChildren(); ++i) {
        auto* clip = dynamic_cast<const rt::MovieClip*>(container->getChildAt(i).get());
        if (!clip || clip->totalFrames() != 10) break;
        digits += static_cast<char>('0' + clip->currentFrame() - 1);
    }
    return digits.empty() ? digitsOf(*container->getChildAt(0)) : digits;
}

inline std::string describe(const rt::DisplayObject& picture) {
    static const std::map<std::string, std::string> kinds = {
        {"flyDelHp", "hp"},         {"flyAddMp", "mp"},         {"flyCritDelHp", "crit"},
        {"flyParryDelHp", "parry"}, {"flyBlockDelHp", "block"}, {"flyDodge", "dodge"}};
    auto kind = kinds.find(picture.name());
    if (kind == kinds.end()) return "";
    if (kind->second == "dodge") return kind->second;
    return kind->second + " " + digitsOf(picture);
}

// The pictures on the root now, bottom to top.
inline std::vector<std::string> onScreen() {
    std::vector<std::string> out;
    for (int i = 0; i < ViewManager::ALL_LAYER->numChildren(); ++i) {
        const std::string mark = describe(*ViewManager::ALL_LAYER->getChildAt(i));
        if (!mark.empty()) out.push_back(mark);
    }
    return out;
}

// Every picture seen by sample(), once each, in the order they appeared;
// sample on every frame to catch pictures that come and go between checks.
class Recorder {
public:
    void sample() {
        for (int i = 0; i < ViewManager::ALL_LAYER->numChildren(); ++i) {
            auto child = ViewManager::ALL_LAYER->getChildAt(i);
            const std::string mark = describe(*child);
            if (!mark.empty() && seen_.insert(child).second) marks.push_back(mark);
        }
    }
    std::vector<std::string> marks;

private:
    std::set<std::shared_ptr<rt::DisplayObject>> seen_;
};

}  // namespace flymarks
