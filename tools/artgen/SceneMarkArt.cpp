// The marks of the world scene and the world map: the ground shadow under
// every role ("ui3d/shadow/shadow"), the glows under the feet (VIP, attack
// and defence, "ui3d/goHome/"), the go-home cast that plays on the role
// ("ui3d/goHome/goHome", eight frames), the crossed swords of a fight
// ("ui3d/daoJian/daoJian"), the daily-task marker ("ui3d/task/task"), the
// buildings' top icons by type ("ui3d/building/" + type), and the world
// map's region grounds (1 to 16) and sect emblems ("worldMap/").
#include <cstdint>
#include <string>
#include <vector>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Atlas.h"
#include "Canvas.h"

namespace artgen {

namespace {

using Place = ArtOutput::Place;

void glow(ArtOutput& out, const std::string& path, uint32_t color) {
    constexpr int FRAMES = 4;
    Canvas sheet(96 * FRAMES, 40, true);
    std::vector<Atlas::Frame> frames;
    for (int i = 0; i < FRAMES; ++i) {
        sheet.ellipse(96 * i + 8 - i * 2, 4 - i, 80 + i * 4, 32 + i * 2, color, 0.35 + 0.1 * i);
        frames.push_back({96 * i, 0, 96, 40});
    }
    Atlas::frames(out, Place::Archive, path, sheet, frames, -48, -20);
}

class SceneMarkArt : public ArtFamily {
public:
    std::string_view name() const override { return "scene marks"; }

    void make(ArtOutput& out) const override {
        Canvas shadow(52, 25, true);
        shadow.ellipse(0, 0, 52, 25, 0x000000, 0.45);
        Atlas::single(out, Place::Archive, "ui3d/shadow/shadow", shadow, -26, -12);

        glow(out, "ui3d/goHome/vip", 0xffd040);
        glow(out, "ui3d/goHome/gongJiGuang", 0xff4030);
        glow(out, "ui3d/goHome/fangYuGuang", 0x40a0ff);

        constexpr int CAST_FRAMES = 8;
        Canvas cast(80 * CAST_FRAMES, 160, true);
        std::vector<Atlas::Frame> castFrames;
        for (int i = 0; i < CAST_FRAMES; ++i) {
            cast.rect(80 * i + 30, 160 - 20 * (i + 1), 20, 20 * (i + 1), 0x80e0ff, 0.5);
            cast.ellipse(80 * i + 10, 140, 60, 20, 0xc0f0ff, 0.6);
            castFrames.push_back({80 * i, 0, 80, 160});
        }
        Atlas::frames(out, Place::Archive, "ui3d/goHome/goHomeCast", cast, castFrames, -40, -150);
        // The cast is a composite animation whose timeline runs as long as
        // the cast bar (150 display frames); its end carries the role home.
        out.put(Place::Archive, "ui3d/goHome/goHome.xml",
                "<Group totalFrames=\"150\">\n"
                "  <Sprite name=\"cast\" x=\"0\" y=\"0\" a=\"1\" r=\"0\" sx=\"1\" sy=\"1\" isPlay=\"1\""
                " imagePath=\"goHomeCast.xml\"/>\n"
                "</Group>\n");

        Canvas swords(48, 48, true);
        swords.rect(6, 20, 36, 6, 0xe0e0e0);
        swords.rect(20, 6, 6, 36, 0xe0e0e0);
        swords.frame(0xa02020, 2);
        Atlas::single(out, Place::Archive, "ui3d/daoJian/daoJian", swords, -24, -24);

        Canvas task(40, 48, true);
        task.roundRect(0, 0, 40, 48, 8, 0xffc020);
        task.label("!", 32, 0x602000);
        Atlas::single(out, Place::Archive, "ui3d/task/task", task, -20, -48);

        for (int type : {1, 2, 3, 4, 5, 6, 10, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25}) {
            Canvas icon(64, 40, true);
            icon.roundRect(0, 0, 64, 40, 10, 0x2a2a3a, 0.85);
            icon.label(std::to_string(type), 20, 0xffe9b0);
            Atlas::single(out, Place::Archive, "ui3d/building/" + std::to_string(type), icon, -32, -20);
        }

        for (int k = 1; k <= 16; ++k) {
            Canvas ground(256, 256, true);
            ground.gradient(0x5a7a4a + 0x040404 * uint32_t(k % 4), 0x4a6a3a + 0x020202 * uint32_t(k / 4));
            ground.frame(0x203018, 2);
            Atlas::single(out, Place::Archive, "worldMap/" + std::to_string(k), ground);
        }
        const char* emblems[] = {"0hd", "1wd", "2ts", "3gb", "4xd", "5tm", "6tb"};
        for (const char* emblem : emblems) {
            Canvas house(160, 140, true);
            house.rect(20, 50, 120, 80, 0x8a5a3a);
            house.roundRect(8, 20, 144, 40, 12, 0x3a2a2a);
            house.label(emblem, 24, 0xffffff);
            Atlas::single(out, Place::Archive, std::string("worldMap/") + emblem, house);
        }
    }
};

const ArtFamily::Registrar<SceneMarkArt> registered;

}  // namespace

}  // namespace artgen
