// The login screens' GPU backdrop: the backdrop, three drifting cloud layers
// and the logo, each a composite animation ("ui3d/login/NAME.xml") over a
// texture set of its own beside it.
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Atlas.h"
#include "Canvas.h"

namespace artgen {

namespace {

// A group of one child that stands still (drift 0) or moves right by drift
// over its frames and starts again.
std::string group(const std::string& image, int x, int y, double alpha, int drift, int frames) {
    std::string xml = "<Group totalFrames=\"" + std::to_string(frames) + "\">\n";
    xml += "  <Sprite name=\"part\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" a=\"" +
           std::to_string(alpha) + "\" r=\"0\" sx=\"1\" sy=\"1\" isPlay=\"1\" imagePath=\"" + image +
           "\"/>\n";
    if (drift != 0) {
        xml += "  <Tween name=\"part\" start=\"1\" end=\"" + std::to_string(frames) + "\" x=\"" +
               std::to_string(x + drift) + "\" y=\"" + std::to_string(y) + "\" a=\"" + std::to_string(alpha) +
               "\" r=\"0\" sx=\"1\" sy=\"1\"/>\n";
    }
    return xml + "</Group>\n";
}

class LoginBackdropArt : public ArtFamily {
public:
    std::string_view name() const override { return "login-backdrop"; }

    void make(ArtOutput& out) const override {
        using Place = ArtOutput::Place;
        const std::string folder = "ui3d/login/";

        Canvas bg(960, 640, true);
        bg.gradient(0x2a4a6a, 0x8a6a4a);
        // Far hills, so the backdrop reads as a landscape behind the forms.
        bg.ellipse(-120, 420, 620, 360, 0x2c4030);
        bg.ellipse(360, 440, 760, 340, 0x24382a);
        bg.label("登录背景 ui3d/login/login", 28, 0xe8f0ff, 24);
        Atlas::single(out, Place::Archive, folder + "bg", bg);
        out.put(Place::Archive, folder + "login.xml", group("bg.xml", 0, 0, 1, 0, 1));

        const uint32_t shades[] = {0xffffff, 0xe8eef8, 0xd8e2f0};
        for (int i = 1; i <= 3; ++i) {
            Canvas cloud(320, 96, true);
            cloud.ellipse(0, 24, 200, 64, shades[i - 1], 0.55);
            cloud.ellipse(100, 0, 220, 80, shades[i - 1], 0.45);
            cloud.label("云 " + std::to_string(i), 18, 0x506080);
            const std::string image = "yun" + std::to_string(i);
            Atlas::single(out, Place::Archive, folder + image, cloud);
            out.put(Place::Archive, folder + "dongYun" + std::to_string(i) + ".xml",
                    group(image + ".xml", -200 + 180 * i, 40 + 90 * i, 0.8, 240, 300 + 60 * i));
        }

        Canvas logo(400, 160, true);
        logo.roundRect(0, 0, 400, 160, 40, 0x7a1c10, 0.92);
        logo.frame(0xf0c060, 3);
        logo.label("游戏标志 logo", 40, 0xffe6a0);
        Atlas::single(out, Place::Archive, folder + "logoImage", logo);
        out.put(Place::Archive, folder + "logo.xml", group("logoImage.xml", 280, 40, 1, 0, 1));
    }
};

const ArtFamily::Registrar<LoginBackdropArt> registered;

}  // namespace

}  // namespace artgen
