// The instance chapter window's outside files: the positions file
// "config/instance.xml" that places each demo instance's picture on its
// chapter page, the boss pictures "roleImage/instanceSwf/" + bossIcon +
// ".png" of the dungeon detail popup, the boss cards' portraits
// "roleImage/selectBossSwf/" + icon + ".png" of the demo fights, and the
// map's music, the dice bowl's sound and the sweep point's icon.
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"
#include "DemoNames.h"
#include "SilentMp3.h"

namespace artgen {

namespace {

class InstanceArt : public ArtFamily {
public:
    std::string_view name() const override { return "instance"; }

    void make(ArtOutput& out) const override {
        // Page coordinates of the 920 x 420 chapter pages: instances 1 and 2
        // on the first chapter, 3 on the second.
        out.put(ArtOutput::Place::Archive, "config/instance.xml",
                std::string_view("<instances>\n"
                                 "  <instance id=\"1\" iconX=\"180\" iconY=\"220\"/>\n"
                                 "  <instance id=\"2\" iconX=\"520\" iconY=\"140\"/>\n"
                                 "  <instance id=\"3\" iconX=\"400\" iconY=\"200\"/>\n"
                                 "</instances>\n"));
        const struct {
            int id;
            uint32_t colour;
        } bosses[] = {{101, 0x6a3a2a}, {102, 0x3a4a6a}, {103, 0x4a2a5a}};
        // The boss table names a boss's icon (column 2) in column 1.
        const DemoNames names = DemoNames::read({{"fight.json", 1014, 100, 2, 1}});
        for (const auto& boss : bosses) {
            Canvas c(200, 260);
            c.roundRect(0, 0, 200, 260, 16, boss.colour);
            c.roundRect(40, 130, 120, 120, 40, 0x3a2a1a);
            c.ellipse(60, 40, 80, 96, 0xe8c39e);
            c.roundRect(54, 30, 92, 30, 12, 0x1a1a1a);
            c.fitLabel(names.of(boss.id), 22, 0xffffff, 226);
            out.put(ArtOutput::Place::Archive, "roleImage/instanceSwf/" + std::to_string(boss.id) + ".png",
                    c.png());
        }
        // The card portraits of the demo fight table's icons.
        for (const auto& boss : bosses) {
            Canvas c(240, 320);
            c.roundRect(0, 0, 240, 320, 20, boss.colour);
            c.roundRect(50, 160, 140, 150, 50, 0x3a2a1a);
            c.ellipse(72, 46, 96, 110, 0xe8c39e);
            c.fitLabel(names.of(boss.id), 36, 0xffffff, 270);
            out.put(ArtOutput::Place::Archive, "roleImage/selectBossSwf/" + std::to_string(boss.id) + ".png",
                    c.png());
        }
        // The sweep point's icon of the purchase packs.
        Canvas point(64, 64);
        point.roundRect(2, 2, 60, 60, 12, 0x1e5aa8);
        point.ellipse(14, 14, 36, 36, 0x5aa0d8);
        point.label("扫", 20, 0xffffff);
        out.put(ArtOutput::Place::Archive, "icon/623011.png", point.png());
        out.put(ArtOutput::Place::Archive, "sound/instanceMap.mp3", SilentMp3::make(2000));
        out.put(ArtOutput::Place::Archive, "sound/bowl.mp3", SilentMp3::make(300));
    }
};

const ArtFamily::Registrar<InstanceArt> registered;

}  // namespace

}  // namespace artgen
