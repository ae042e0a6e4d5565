// The 3D cartoon of the story, "ui3d/xuYan/xuYan.xml": a composite
// animation the cartoon player centres on the stage, so its parts are
// placed about the origin. An ink-dark scroll, a title that fades in and a
// swordsman who crosses it; three seconds at 30 frames a second, after
// which the player fades it to black.
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Atlas.h"
#include "Canvas.h"

namespace artgen {

namespace {

std::string sprite(const std::string& name, int x, int y, double alpha, const std::string& image) {
    return "  <Sprite name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" a=\"" + std::to_string(alpha) + "\" r=\"0\" sx=\"1\" sy=\"1\" isPlay=\"1\" imagePath=\"" +
           image + "\"/>\n";
}

std::string tween(const std::string& name, int start, int end, int x, int y, double alpha) {
    return "  <Tween name=\"" + name + "\" start=\"" + std::to_string(start) + "\" end=\"" +
           std::to_string(end) + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" a=\"" +
           std::to_string(alpha) + "\" r=\"0\" sx=\"1\" sy=\"1\"/>\n";
}

class CartoonArt : public ArtFamily {
public:
    static constexpr int FRAMES = 90;

    std::string_view name() const override { return "cartoon"; }

    void make(ArtOutput& out) const override {
        using Place = ArtOutput::Place;
        const std::string folder = "ui3d/xuYan/";

        Canvas scroll(960, 640, true);
        scroll.gradient(0x101820, 0x3a3020);
        scroll.ellipse(-200, 380, 800, 400, 0x1c2a24);
        scroll.ellipse(420, 400, 760, 380, 0x18241e);
        scroll.frame(0xc0a060, 6);
        Atlas::single(out, Place::Story, folder + "scroll", scroll);

        Canvas title(480, 120, true);
        title.roundRect(0, 0, 480, 120, 24, 0x5a1010, 0.85);
        title.label("序章 江湖初见", 48, 0xffe6a0);
        Atlas::single(out, Place::Story, folder + "title", title);

        Canvas hero(120, 200, true);
        hero.roundRect(20, 70, 80, 130, 30, 0x1e5aa8);
        hero.ellipse(35, 10, 50, 60, 0xe8c39e);
        hero.rect(95, 20, 8, 150, 0xe0e0e0);
        Atlas::single(out, Place::Story, folder + "hero", hero);

        std::string xml = "<Group totalFrames=\"" + std::to_string(FRAMES) + "\">\n";
        xml += sprite("scroll", -480, -320, 1, "scroll.xml");
        xml += sprite("title", -240, -220, 0, "title.xml");
        xml += tween("title", 1, 30, -240, -220, 1);
        xml += sprite("hero", -560, 20, 1, "hero.xml");
        xml += tween("hero", 1, FRAMES, 340, 20, 1);
        out.put(Place::Story, folder + "xuYan.xml", xml + "</Group>\n");
    }
};

const ArtFamily::Registrar<CartoonArt> registered;

}  // namespace

}  // namespace artgen
