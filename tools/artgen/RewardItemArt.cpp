// The reward screens' own item icons: "icon/" + id + ".png" for the year
// gift pack (110022) and the activity and sign-in boxes (3101, 3102), each a
// gift box in its own colour with a ribbon and a sign.
#include <cstdint>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"

namespace artgen {
namespace {

struct GiftIcon {
    int id;
    const char* sign;
    uint32_t tone;
};

constexpr GiftIcon ICONS[] = {
    {110022, "礼", 0xb8262a},
    {3101, "箱", 0x7a5a2e},
    {3102, "箱", 0x6a2e9a},
};

class RewardItemArt : public ArtFamily {
public:
    static constexpr int SIDE = 64;

    std::string_view name() const override { return "reward items"; }

    void make(ArtOutput& out) const override {
        for (const GiftIcon& gift : ICONS) {
            Canvas icon(SIDE, SIDE);
            icon.roundRect(2, 2, SIDE - 4, SIDE - 4, 12, gift.tone);
            icon.roundRect(28, 4, 8, SIDE - 8, 2, 0xe6b422);
            icon.roundRect(4, 28, SIDE - 8, 8, 2, 0xe6b422);
            icon.label(gift.sign, 24, 0xffffff);
            out.put(ArtOutput::Place::Archive, "icon/" + std::to_string(gift.id) + ".png", icon.png());
        }
    }
};

const ArtFamily::Registrar<RewardItemArt> registered;

}  // namespace
}  // namespace artgen
