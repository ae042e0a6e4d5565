// The equipment icons of the demo world: "icon/" + id + ".png" for the
// pieces of its equipment table (tools/devserver/demo/equipment.json), each
// a tile with the sign of its slot, so the bag and the role panel show which
// piece a cell holds.
#include <cstdint>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"

namespace artgen {

namespace {

struct EquIcon {
    int id;
    const char* sign;
};

// Bronze pieces for the eight slots, then the fine iron sword.
constexpr EquIcon ICONS[] = {
    {1001, "盔"}, {1002, "甲"}, {1003, "剑"}, {1004, "膝"}, {1005, "链"},
    {1006, "戒"}, {1007, "带"}, {1008, "鞋"}, {1009, "剑"},
};

class EquIconArt : public ArtFamily {
public:
    static constexpr int SIDE = 64;
    static constexpr uint32_t BRONZE = 0x9a6a3a;
    static constexpr uint32_t IRON = 0x4a6a8a;

    std::string_view name() const override { return "equipment icons"; }

    void make(ArtOutput& out) const override {
        for (const EquIcon& piece : ICONS) {
            Canvas icon(SIDE, SIDE);
            icon.roundRect(2, 2, SIDE - 4, SIDE - 4, 12, piece.id < 1009 ? BRONZE : IRON);
            icon.roundRect(8, 8, SIDE - 16, SIDE - 16, 8, 0xffffff, 0.18);
            icon.label(piece.sign, 28, 0xffffff);
            out.put(ArtOutput::Place::Archive, "icon/" + std::to_string(piece.id) + ".png", icon.png());
        }
    }
};

const ArtFamily::Registrar<EquIconArt> registered;

}  // namespace

}  // namespace artgen
