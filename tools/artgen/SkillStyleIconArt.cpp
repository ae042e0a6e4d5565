// The icons of the demo skills' styles: "icon/" + id + ".png" for the style
// rows of the demo world (5101, 5102, 5201), each a round seal in the colour
// of its skill with its number, so a style tile shows which icon it asked
// for.
#include <cstdint>
#include <string>
#include <utility>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"

namespace artgen {

namespace {

class SkillStyleIconArt : public ArtFamily {
public:
    static constexpr int SIDE = 64;

    std::string_view name() const override { return "skillStyleIcons"; }

    void make(ArtOutput& out) const override {
        for (const auto& [id, colour] : {std::pair{5101, 0x7a2eaeu}, {5102, 0x7a2eaeu}, {5201, 0x1e5aa8u}}) {
            Canvas icon(SIDE, SIDE);
            icon.ellipse(2, 2, SIDE - 4, SIDE - 4, colour);
            icon.ellipse(10, 10, SIDE - 20, SIDE - 20, 0xffffff, 0.15);
            icon.label(std::to_string(id), 16, 0xffffff);
            out.put(ArtOutput::Place::Archive, "icon/" + std::to_string(id) + ".png", icon.png());
        }
    }
};

const ArtFamily::Registrar<SkillStyleIconArt> registered;

}  // namespace

}  // namespace artgen
