// The portraits of the guild's four guardian animals in their dialogs:
// "roleImage/chatRoleSwf/" + id + ".png" for 5040001 to 5040004, each a beast's
// head in the animal's colour with its name, so a dialog shows at a glance
// which animal it is.
#include <cstdint>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"

namespace artgen {

namespace {

struct Guardian {
    int id;
    const char* name;
    uint32_t tone;
};

constexpr Guardian GUARDIANS[] = {
    {5040001, "青龙", 0x1e8f5a},
    {5040002, "白虎", 0xb8b8b8},
    {5040003, "朱雀", 0xd0502a},
    {5040004, "玄武", 0x2a3a6a},
};

class GuardianArt : public ArtFamily {
public:
    // The box a portrait fills in the dialogs' holders.
    static constexpr int WIDTH = 306;
    static constexpr int HEIGHT = 336;

    std::string_view name() const override { return "guardian portraits"; }

    void make(ArtOutput& out) const override {
        for (const Guardian& guardian : GUARDIANS) {
            Canvas figure(WIDTH, HEIGHT);
            figure.roundRect(30, 120, 246, 216, 70, guardian.tone);
            figure.ellipse(68, 30, 170, 170, guardian.tone);
            figure.ellipse(108, 80, 26, 26, 0xffffff);
            figure.ellipse(172, 80, 26, 26, 0xffffff);
            figure.roundRect(60, 230, 186, 60, 16, 0x000000, 0.35);
            figure.label(guardian.name, 40, 0xffffff, 260);
            out.put(ArtOutput::Place::Archive,
                    "roleImage/chatRoleSwf/" + std::to_string(guardian.id) + ".png", figure.png());
        }
    }
};

const ArtFamily::Registrar<GuardianArt> registered;

}  // namespace

}  // namespace artgen
