// The big loading screen's background and small logo, and the loader's
// start background: the client shows them while it joins its asset archive,
// before any archive is open, so they travel loose in the update pack. The
// start background and the splash's logo are in the install as well: a
// first start shows them before it has fetched any update.
#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Atlas.h"
#include "Canvas.h"

namespace artgen {

namespace {

class LoadingArt : public ArtFamily {
public:
    std::string_view name() const override { return "loading"; }

    void make(ArtOutput& out) const override {
        using Place = ArtOutput::Place;
        // The loading screen scales its background from 1024 x 640 to the scene.
        Canvas bg(1024, 640, true);
        bg.gradient(0x1c2a44, 0x5a3c2a);
        bg.ellipse(212, 120, 600, 400, 0xf0d9a0, 0.12);
        bg.frame(0xe0c080, 4);
        // Its caption stands low and small: the role screens lay their
        // frames over this background, and a caption in the middle would
        // show through them.
        bg.label("加载背景 loading/bg_6", 18, 0xf4e6c0, 606);
        Atlas::single(out, Place::Loose, "ui/loading/bg_6", bg);

        Canvas logo(256, 96, true);
        logo.roundRect(0, 0, 256, 96, 24, 0x8a2a1a, 0.9);
        logo.label("游戏标志 smollLogo", 22, 0xffe9b0);
        Atlas::single(out, Place::Loose, "ui/loading/smollLogo", logo);

        Canvas start(960, 640);
        start.gradient(0x101828, 0x2a3858);
        start.label("启动背景 ui/bg.png", 36, 0xd0d8f0);
        out.put(Place::Loose, "ui/bg.png", start.png());
        out.put(Place::Install, "ui/bg.png", start.png());

        // The splash centres it on white.
        Canvas splash(480, 200, true);
        splash.roundRect(0, 0, 480, 200, 32, 0x8a2a1a, 1.0);
        splash.roundRect(12, 12, 456, 176, 24, 0xc8a060, 0.35);
        splash.label("启动标志 ui/logo.png", 30, 0xffe9b0);
        out.put(Place::Install, "ui/logo.png", splash.png());
    }
};

const ArtFamily::Registrar<LoadingArt> registered;

}  // namespace

}  // namespace artgen
