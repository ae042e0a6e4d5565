// The arena window's music, "sound/arena.mp3", played endless on the
// background channel while the window shows and again after each fight.
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "SilentMp3.h"

namespace artgen {

namespace {

class ArenaArt : public ArtFamily {
public:
    std::string_view name() const override { return "arena"; }

    void make(ArtOutput& out) const override {
        out.put(ArtOutput::Place::Archive, "sound/arena.mp3", SilentMp3::make(2000));
    }
};

const ArtFamily::Registrar<ArenaArt> registered;

}  // namespace

}  // namespace artgen
