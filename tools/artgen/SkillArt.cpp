// The pictures and sounds of the skill and cultivation windows: the icons of
// the demo world's styles, passive and inner-power skills (styles as discs,
// the others as tiles, each with its name from the demo skill tables), and
// silent stand-ins for the opening of an acupoint and the qi-circulation
// music.
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"
#include "DemoNames.h"
#include "SilentMp3.h"

namespace artgen {

namespace {

class SkillArt : public ArtFamily {
public:
    static constexpr int SIDE = 64;
    // The style ids of the demo skill rows (tools/devserver/demo/skills.json
    // and skill_screens.json).
    static constexpr int STYLE_ICONS[] = {5101, 5102, 5201, 5401, 5402, 5501};
    // Its passive (301) and inner-power (401) skills.
    static constexpr int SKILL_ICONS[] = {301, 401};

    std::string_view name() const override { return "skills"; }

    void make(ArtOutput& out) const override {
        // The style table names a style's icon (column 3) in column 2; the
        // passive and inner-power tables name their icon (column 2) in 1.
        const DemoNames styles =
            DemoNames::read({{"skills.json", 1012, 2, 3, 2}, {"skill_screens.json", 1012, 2, 3, 2}});
        const DemoNames passives = DemoNames::read({{"skills.json", 1012, 3, 2, 1}});
        const DemoNames inners = DemoNames::read({{"skills.json", 1012, 4, 2, 1}});
        for (int id : STYLE_ICONS) {
            Canvas icon(SIDE, SIDE);
            icon.ellipse(2, 2, SIDE - 4, SIDE - 4, id % 2 ? 0x8a4a1a : 0x1a4a8a);
            icon.ellipse(10, 10, SIDE - 20, SIDE - 20, 0xffffff, 0.2);
            icon.fitLabel(styles.of(id), 16, 0xffffff);
            out.put(ArtOutput::Place::Archive, "icon/" + std::to_string(id) + ".png", icon.png());
        }
        for (int id : SKILL_ICONS) {
            Canvas icon(SIDE, SIDE);
            icon.roundRect(2, 2, SIDE - 4, SIDE - 4, 12, id < 400 ? 0x2e6a5a : 0x6a2e5a);
            icon.roundRect(8, 8, SIDE - 16, SIDE - 16, 8, 0xffffff, 0.18);
            icon.fitLabel((id < 400 ? passives : inners).of(id), 20, 0xffffff);
            out.put(ArtOutput::Place::Archive, "icon/" + std::to_string(id) + ".png", icon.png());
        }
        out.put(ArtOutput::Place::Archive, "sound/appear.mp3", SilentMp3::make(300));
        out.put(ArtOutput::Place::Archive, "sound/retreat.mp3", SilentMp3::make(2000));
    }
};

const ArtFamily::Registrar<SkillArt> registered;

}  // namespace

}  // namespace artgen
