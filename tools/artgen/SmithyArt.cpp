// The smithy's pictures: "icon/" + id + ".png" for the demo gems the smithy
// fuses, changes and teaches (one tile per gem in its colour, its level as
// the sign) and for the black iron sword the sword drawing makes.
#include <cstdint>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"

namespace artgen {

namespace {

struct SmithyIcon {
    int id;
    const char* sign;
    uint32_t tone;
};

// The gems of tools/devserver/demo/bag.json beyond the first red one, and
// the made weapon of tools/devserver/demo/equipment.json.
constexpr SmithyIcon ICONS[] = {
    {61002, "石", 0xe83a5a}, {62001, "石", 0x2e9a4a}, {63001, "石", 0xc8a21a},
    {64001, "石", 0x2e6ac8}, {65001, "石", 0x8a3ac8}, {1010, "剑", 0x2a3a5a},
};

class SmithyArt : public ArtFamily {
public:
    static constexpr int SIDE = 64;

    std::string_view name() const override { return "smithy icons"; }

    void make(ArtOutput& out) const override {
        for (const SmithyIcon& icon : ICONS) {
            Canvas canvas(SIDE, SIDE);
            canvas.roundRect(2, 2, SIDE - 4, SIDE - 4, 12, icon.tone);
            canvas.roundRect(8, 8, SIDE - 16, SIDE - 16, 8, 0xffffff, 0.18);
            canvas.label(icon.sign, 28, 0xffffff);
            out.put(ArtOutput::Place::Archive, "icon/" + std::to_string(icon.id) + ".png", canvas.png());
        }
    }
};

const ArtFamily::Registrar<SmithyArt> registered;

}  // namespace

}  // namespace artgen
