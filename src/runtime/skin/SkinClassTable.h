#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"
#include "runtime/skin/SkinLibrary.h"
#include "runtime/value/Result.h"

namespace rt {

// What a code base class of skin symbols is made with: the symbol's frames
// in, the object out. A clip class (TouchBtn) passes the timeline to its
// MovieClip constructor; a sprite class (NoMouseSprite) may ignore it, and
// the symbol's first frame is then added to it as children.
using SkinBaseFactory = std::function<std::shared_ptr<Sprite>(std::shared_ptr<const Timeline> timeline)>;

// The classes of every skin library loaded so far, by fully qualified name,
// and the code base classes their symbols may name. The first definition of
// a name stays: a later library's class of that name is dropped, as the
// runtime's one class namespace keeps the first class it met.
//
// Held by shared_ptr: the timelines it hands out reach it weakly, so a clip
// that outlives its registry makes no more parts instead of touching freed
// classes. It also keeps the count that bounds one creation (see SkinBuilder).
class SkinClassTable {
public:
    struct Entry {
        std::shared_ptr<SkinSymbol> symbol;
        std::shared_ptr<SkinBitmap> bitmap;
        std::filesystem::path sound;
    };

    // Takes the classes of the library whose names are new, unless one of
    // them would contain itself through its instances: then nothing is taken
    // and the error names the class, the path and the line. Answers how many
    // classes were taken.
    Result<int> add(SkinLibrary library);
    const Entry* find(std::string_view name) const;
    void clear();
    // Grows whenever classes are taken or forgotten.
    uint64_t generation() const { return generation_; }

    // The first registration of a base name stays.
    bool registerBase(std::string name, SkinBaseFactory factory);
    const SkinBaseFactory* findBase(std::string_view name) const;
    // True the first time a missing base is asked about, so the log names it once.
    bool firstMissingBase(std::string_view name) { return missingBases_.emplace(name).second; }

    std::vector<std::string> names() const;

    // Bookkeeping of SkinBuilder's nesting depth and object count.
    struct Budget {
        int active = 0;  // creations under way, nested; 0 between creations
        int depth = 0;   // symbols nested inside each other
        int made = 0;
        bool reported = false;
    };
    Budget& budget() { return budget_; }

private:
    std::optional<std::string> findCycle(
        const SkinLibrary& library, const std::map<std::string, const SkinSymbol*, std::less<>>& added) const;

    std::map<std::string, Entry, std::less<>> classes_;
    std::map<std::string, SkinBaseFactory, std::less<>> bases_;
    std::set<std::string, std::less<>> missingBases_;
    uint64_t generation_ = 0;
    Budget budget_;
};

}  // namespace rt
