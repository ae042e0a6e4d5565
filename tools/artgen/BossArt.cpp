// The world boss's fence: a row of stakes that closes the top of the boss
// map while the players wait for the fight, standing with its foot on the
// point the boss screen places it at.
#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Atlas.h"
#include "Canvas.h"

namespace artgen {

namespace {

class BossArt : public ArtFamily {
public:
    std::string_view name() const override { return "boss"; }

    void make(ArtOutput& out) const override {
        constexpr int w = 640, h = 120;
        Canvas c(w, h, true);
        c.rect(0, 40, w, 14, 0x6a4a2a);
        c.rect(0, 84, w, 14, 0x6a4a2a);
        for (int x = 8; x < w; x += 40) c.rect(x, 10, 16, h - 10, 0x8a5a3a);
        c.label("栅栏", 24, 0xffffff);
        Atlas::single(out, ArtOutput::Place::Archive, "building/zalan", c, w / 2, h - 4);
    }
};

const ArtFamily::Registrar<BossArt> registered;

}  // namespace

}  // namespace artgen
