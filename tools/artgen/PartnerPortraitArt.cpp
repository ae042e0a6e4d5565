// The partner portraits of the demo catalogue: "roleImage/fightSwf/" + icon +
// ".png", the small square portrait of the partner tips, the formation's
// party list and the eat-exp popup, and "roleImage/selectBossSwf/" + icon +
// ".png", the tall portrait of the recruit card. Each is a bust on a card of
// the kind's quality colour with the partner's name from the demo partner
// table (the portrait number where the table names none), so a screen shows
// which portrait it asked for.
#include <cstdint>
#include <string>
#include <utility>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"
#include "DemoNames.h"

namespace artgen {

namespace {

class PartnerPortraitArt : public ArtFamily {
public:
    std::string_view name() const override { return "partnerPortrait"; }

    void make(ArtOutput& out) const override {
        // Portrait ids of the demo catalogue and of the demo partners' fight
        // records, with their quality colours; 1 is the player's.
        const std::pair<int, uint32_t> kinds[] = {{1, 0xc9a35a},    {201, 0xa335ee},  {202, 0x0070dd},
                                                  {203, 0xff8204},  {204, 0x1eff00},  {3201, 0xa335ee},
                                                  {3202, 0x0070dd}, {3203, 0xff8204}, {3204, 0x1eff00}};
        // The partner table names each partner's portrait (icon) column.
        const DemoNames names = DemoNames::read({{"partners.json", 1101, 100, 3, 1}});
        for (const auto& [id, colour] : kinds) {
            Canvas small(80, 80);
            small.roundRect(2, 2, 76, 76, 10, 0x1c2330);
            small.roundRect(4, 4, 72, 72, 8, colour, 0.35);
            small.roundRect(18, 44, 44, 34, 14, 0x6b4115);
            small.ellipse(26, 12, 28, 32, 0xe8c39e);
            small.fitLabel(names.of(id), 14, 0xffffff, 60);
            out.put(ArtOutput::Place::Archive, "roleImage/fightSwf/" + std::to_string(id) + ".png",
                    small.png());

            Canvas tall(240, 320);
            tall.roundRect(0, 0, 240, 320, 20, colour, 0.45);
            tall.roundRect(40, 150, 160, 170, 50, 0x6b4115);
            tall.ellipse(72, 40, 96, 110, 0xe8c39e);
            tall.roundRect(66, 28, 108, 36, 16, 0x1a1a1a);
            tall.fitLabel(names.of(id), 36, 0xffffff, 270);
            out.put(ArtOutput::Place::Archive, "roleImage/selectBossSwf/" + std::to_string(id) + ".png",
                    tall.png());
        }
    }
};

const ArtFamily::Registrar<PartnerPortraitArt> registered;

}  // namespace

}  // namespace artgen
