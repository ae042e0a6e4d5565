// The partners' fight portraits: "roleImage/fightSwf/" + id + ".png" for the
// portrait ids of the demo world's partner catalogue (201 to 204) and of its
// partners' fight records (3201 to 3203), each a bust on a card in the
// kind's colour with its number, so a roster row or a popup shows which
// portrait it asked for.
#include <cstdint>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"

namespace artgen {

namespace {

class PartnerPortraitArt : public ArtFamily {
public:
    static constexpr int SIDE = 80;

    std::string_view name() const override { return "partnerPortraits"; }

    void make(ArtOutput& out) const override {
        const uint32_t robes[] = {0xa8321e, 0x2e6b8a, 0x7a2eae, 0xb8621a};
        for (int kind = 0; kind < 4; ++kind) {
            for (int id : {201 + kind, 3201 + kind}) {
                if (id == 3204) continue;
                Canvas card(SIDE, SIDE);
                card.roundRect(1, 1, SIDE - 2, SIDE - 2, 10, 0x1c2330);
                card.roundRect(12, 44, 56, 40, 18, robes[kind]);
                card.ellipse(26, 12, 28, 32, 0xe8c39e);
                card.roundRect(24, 8, 32, 10, 5, 0x1a1a1a);
                card.label(std::to_string(id), 15, 0xffffff, 62);
                out.put(ArtOutput::Place::Archive, "roleImage/fightSwf/" + std::to_string(id) + ".png",
                        card.png());
            }
        }
    }
};

const ArtFamily::Registrar<PartnerPortraitArt> registered;

}  // namespace

}  // namespace artgen
