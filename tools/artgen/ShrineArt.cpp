// The guild shrine's offering icons: "icon/" + id + ".png" for the three
// grades of prayer (692004 to 692006) and of incense (692001 to 692003), in
// the grades' colours, so an offer shows its grade at a glance.
#include <cstdint>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"

namespace artgen {

namespace {

struct Offering {
    int id;
    const char* sign;
    uint32_t tone;
};

constexpr Offering OFFERINGS[] = {
    {692001, "檀", 0x2e8a3a}, {692002, "岁", 0x2e5aa8}, {692003, "龙", 0xc86a1e},
    {692004, "祈", 0x2e8a3a}, {692005, "拜", 0x2e5aa8}, {692006, "法", 0xc86a1e},
};

class ShrineArt : public ArtFamily {
public:
    static constexpr int SIDE = 64;

    std::string_view name() const override { return "shrine offerings"; }

    void make(ArtOutput& out) const override {
        for (const Offering& offering : OFFERINGS) {
            Canvas icon(SIDE, SIDE);
            icon.roundRect(2, 2, SIDE - 4, SIDE - 4, 12, offering.tone);
            icon.roundRect(8, 8, SIDE - 16, SIDE - 16, 8, 0xffffff, 0.18);
            icon.label(offering.sign, 28, 0xffffff);
            out.put(ArtOutput::Place::Archive, "icon/" + std::to_string(offering.id) + ".png", icon.png());
        }
    }
};

const ArtFamily::Registrar<ShrineArt> registered;

}  // namespace

}  // namespace artgen
