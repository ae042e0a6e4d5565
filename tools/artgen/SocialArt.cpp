// The social screens' placeholder art: the friends window's gift item
// (tools/devserver/demo/bag.json, item 14001), a rose-red tile.
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"

namespace artgen {

namespace {

class SocialArt : public ArtFamily {
public:
    static constexpr int SIDE = 64;
    static constexpr int GIFT_ICON = 14001;

    std::string_view name() const override { return "social"; }

    void make(ArtOutput& out) const override {
        Canvas icon(SIDE, SIDE);
        icon.roundRect(2, 2, SIDE - 4, SIDE - 4, 12, 0xc8304a);
        icon.roundRect(8, 8, SIDE - 16, SIDE - 16, 8, 0xffffff, 0.18);
        icon.label("礼", 28, 0xffffff);
        out.put(ArtOutput::Place::Archive, "icon/" + std::to_string(GIFT_ICON) + ".png", icon.png());
    }
};

const ArtFamily::Registrar<SocialArt> registered;

}  // namespace

}  // namespace artgen
