// Item, reward and buff icons: "icon/" + id + ".png" for the ids the demo
// world's tables use, each a coloured tile with its number (or the name of
// the skill whose icon it is), so a cell shows which icon it was asked for.
#include <cstdint>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"
#include "DemoNames.h"

namespace artgen {

namespace {

class IconArt : public ArtFamily {
public:
    static constexpr int MAX_ICON = 60;
    static constexpr int SIDE = 64;
    // The icon column of the demo buff table (tools/devserver/demo/fight.json).
    static constexpr int BUFF_ICONS[] = {9101, 9102, 2609, 4401, 5001};

    std::string_view name() const override { return "icons"; }

    void make(ArtOutput& out) const override {
        // The quality colours of the interface, so neighbouring ids differ.
        const uint32_t tones[] = {0x8a8a8a, 0x2e8a1e, 0x1e5aa8, 0x7a2eae, 0xb8621a, 0xa81a8a};
        // The skill table names a skill's icon (column 2) in column 1.
        const DemoNames skills =
            DemoNames::read({{"skills.json", 1012, 1, 2, 1}, {"skill_screens.json", 1012, 1, 2, 1}});
        for (int id = 1; id <= MAX_ICON; ++id) {
            Canvas icon(SIDE, SIDE);
            icon.roundRect(2, 2, SIDE - 4, SIDE - 4, 12, tones[id % 6]);
            icon.roundRect(8, 8, SIDE - 16, SIDE - 16, 8, 0xffffff, 0.18);
            icon.fitLabel(skills.of(id), 22, 0xffffff);
            out.put(ArtOutput::Place::Archive, "icon/" + std::to_string(id) + ".png", icon.png());
        }
        // Buff icons are discs, so beside a fighter they read apart from the
        // item tiles.
        for (int id : BUFF_ICONS) {
            Canvas icon(SIDE, SIDE);
            icon.ellipse(2, 2, SIDE - 4, SIDE - 4, id % 2 ? 0x6a1a5a : 0x1a5a6a);
            icon.ellipse(10, 10, SIDE - 20, SIDE - 20, 0xffffff, 0.2);
            icon.label(std::to_string(id), 18, 0xffffff);
            out.put(ArtOutput::Place::Archive, "icon/" + std::to_string(id) + ".png", icon.png());
        }
    }
};

const ArtFamily::Registrar<IconArt> registered;

}  // namespace

}  // namespace artgen
