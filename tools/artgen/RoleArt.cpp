// The role figures of the world scene: for each of the twelve styles the
// body of every action ("stand", "run", "dead") in each of the five drawn
// facings (1, 2, 6, 8, 9; the rest are mirror images), "role/" + style + "/"
// + action + "_" + facing, and the weapon overlays of the first weapons
// ("role/" + style + "/avatar/" + weapon + "/..."). Styles 1 to 6 are the
// male figures of the gangs, 7 to 12 the female ones; a figure stands with
// its feet on the origin.
#include <cstdint>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Atlas.h"
#include "Canvas.h"

namespace artgen {

namespace {

constexpr int STYLES = 12;
constexpr int WEAPONS = 3;
constexpr const char* ACTIONS[] = {"stand", "run", "dead"};
constexpr int FACINGS[] = {1, 2, 6, 8, 9};

class RoleArt : public ArtFamily {
public:
    std::string_view name() const override { return "roles"; }

    void make(ArtOutput& out) const override {
        constexpr uint32_t gangTones[] = {0xc04a3a, 0x3a7ac0, 0x4aa05a, 0xa07a3a, 0x8a4ab0, 0x3aa0a0};
        for (int style = 1; style <= STYLES; ++style) {
            const uint32_t tone = gangTones[(style - 1) % 6];
            const bool female = style > 6;
            for (const char* action : ACTIONS) {
                const bool dead = std::string(action) == "dead";
                for (int facing : FACINGS) {
                    const int w = dead ? 100 : 56;
                    const int h = dead ? 40 : 110;
                    Canvas body(w, h, true);
                    if (dead) {
                        body.roundRect(0, 8, w, h - 8, 14, tone, 0.8);
                    } else {
                        body.ellipse(w / 2 - 14, 0, 28, 28, 0xf0d0b0);  // the head
                        body.roundRect(6, 26, w - 12, h - 26, female ? 20 : 8, tone);
                        // The facing as a mark on the side the figure looks to.
                        const int markX = facing == 1 || facing == 2 ? 8 : w - 18;
                        body.rect(markX, 40, 10, 10, 0xffffff, 0.8);
                        if (std::string(action) == "run") body.rect(6, h - 12, w - 12, 6, 0x000000, 0.4);
                    }
                    const std::string leaf = std::string(action) + "_" + std::to_string(facing);
                    const std::string folder = "role/" + std::to_string(style) + "/";
                    Atlas::single(out, ArtOutput::Place::Archive, folder + leaf, body, -w / 2, -h);
                    if (dead) continue;
                    for (int weapon = 1; weapon <= WEAPONS; ++weapon) {
                        Canvas blade(12, 70, true);
                        blade.rect(4, 0, 4, 60, 0xd0d8e0);
                        blade.rect(0, 56, 12, 6, 0x6a4a2a);
                        blade.label(std::to_string(weapon), 10, 0x202020);
                        Atlas::single(out, ArtOutput::Place::Archive,
                                      folder + "avatar/" + std::to_string(weapon) + "/" + leaf, blade,
                                      w / 2 - 14, -90);
                    }
                }
            }
        }
    }
};

const ArtFamily::Registrar<RoleArt> registered;

}  // namespace

}  // namespace artgen
