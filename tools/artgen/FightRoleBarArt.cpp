// The bar over every fight role ("ui3d/fightRoleBar/fightRoleBar"): a dark
// plate with the HP bar ("hpBar") over the inner-power bar ("mpBar"), both
// drawn at the full 57 px the fight stretches them from.
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Atlas.h"
#include "Canvas.h"

namespace artgen {

namespace {

using Place = ArtOutput::Place;

constexpr int BAR_LENGTH = 57;

std::string sprite(const char* name, int x, int y, const char* image) {
    return std::string("  <Sprite name=\"") + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" a=\"1\" r=\"0\" sx=\"1\" sy=\"1\" isPlay=\"0\" imagePath=\"" + image +
           "\"/>\n";
}

class FightRoleBarArt : public ArtFamily {
public:
    std::string_view name() const override { return "fight-role-bar"; }

    void make(ArtOutput& out) const override {
        const std::string folder = "ui3d/fightRoleBar/";
        Canvas plate(BAR_LENGTH + 4, 13, true);
        plate.roundRect(0, 0, BAR_LENGTH + 4, 13, 3, 0x101010, 0.75);
        Atlas::single(out, Place::Archive, folder + "plate", plate);
        Canvas hp(BAR_LENGTH, 5, true);
        hp.rect(0, 0, BAR_LENGTH, 5, 0xd83a2a);
        Atlas::single(out, Place::Archive, folder + "hp", hp);
        Canvas mp(BAR_LENGTH, 3, true);
        mp.rect(0, 0, BAR_LENGTH, 3, 0x3a7ad8);
        Atlas::single(out, Place::Archive, folder + "mp", mp);
        const std::string group = "<Group totalFrames=\"1\">\n" + sprite("plate", -2, -2, "plate.xml") +
                                  sprite("hpBar", 0, 0, "hp.xml") + sprite("mpBar", 0, 7, "mp.xml") +
                                  "</Group>\n";
        out.put(Place::Archive, folder + "fightRoleBar.xml", group);
    }
};

const ArtFamily::Registrar<FightRoleBarArt> registered;

}  // namespace

}  // namespace artgen
