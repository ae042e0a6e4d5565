// Silent stand-ins for the sounds the client plays by path: the buttons'
// click and the login music.
#include "ArtFamily.h"
#include "ArtOutput.h"
#include "SilentMp3.h"

namespace artgen {

namespace {

class SoundArt : public ArtFamily {
public:
    std::string_view name() const override { return "sounds"; }

    void make(ArtOutput& out) const override {
        out.put(ArtOutput::Place::Archive, "sound/button.mp3", SilentMp3::make(100));
        out.put(ArtOutput::Place::Archive, "sound/create.mp3", SilentMp3::make(2000));
    }
};

const ArtFamily::Registrar<SoundArt> registered;

}  // namespace

}  // namespace artgen
