// Role creation and role selection: the frame, the flower and the twelve
// large role pictures ("createRole/"), and for every figure the preview's
// files: its stand and action texture sets with their weapon layers
// ("role/<slot>/", "role/<slot>/avatar/6/"), its four style files, the
// effects those styles name ("effect/<id>/effect.xml") and the skill-name
// icons. The style keys and icon ids are the preview's own table.
#include <string>
#include <vector>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Atlas.h"
#include "Canvas.h"

namespace artgen {

namespace {

constexpr int SLOTS = 12;
constexpr int ACTION_FRAMES = 8;
constexpr int FIGURE_W = 64;
constexpr int FIGURE_H = 96;
const uint32_t GANG_TONES[] = {0x3a6ea5, 0x7fb8d8, 0x8a6a3a, 0xa52a2a, 0x4a7a3a, 0x2a6a8a};
const char* const GANGS[] = {"武当", "天山", "丐帮", "斩血门", "唐门", "天波"};

int gangOf(int slot) {
    return (slot - 1) % 6 + 1;
}

// The first style key of the slot's gang; the others follow by 2.
int firstKey(int slot) {
    const int gang = gangOf(slot);
    return gang * 100000 + 60000 + (gang == 4 ? 1 : 2);
}

int iconOf(int slot) {
    const int gang = gangOf(slot);
    return 3000000 + gang * 100000 + 60000 + (gang == 4 ? 100 : 200);
}

int effectOf(int slot) {
    return 900 + gangOf(slot);
}

// Offsets are where the picture's top left lies from the sprite's origin:
// figures stand on their feet, pictures and effects are centred.

// A strip of frames: the figure leans further at every frame, so an
// animation shows that it plays.
void strip(ArtOutput& out, const std::string& path, int frames, uint32_t tone, const std::string& label,
           bool weapon) {
    Canvas sheet(FIGURE_W * frames, FIGURE_H, true);
    std::vector<Atlas::Frame> cut;
    for (int i = 0; i < frames; ++i) {
        const double x = i * FIGURE_W;
        const double lean = (i % 4) * 4;
        if (weapon) {
            sheet.rect(x + 44 + lean, 20, 6, 60, 0xd8d8e0);
        } else {
            sheet.ellipse(x + 20 + lean, 4, 24, 24, 0xf0d0a0);
            sheet.roundRect(x + 14 + lean, 28, 36, 60, 8, tone);
            sheet.fitLabel(label, 12, 0xffffff, FIGURE_H - 24, x, FIGURE_W);
        }
        cut.push_back({int(x), 0, FIGURE_W, FIGURE_H});
    }
    Atlas::frames(out, ArtOutput::Place::Archive, path, sheet, cut, -FIGURE_W / 2, -FIGURE_H);
}

std::string style(int slot, int index) {
    const int action = 10 + index;
    std::string xml = "<Style actionId=\"" + std::to_string(action) +
                      "\" show=\"1\" relativePos=\"240\" moveSpeed=\"10\">\n";
    xml += "  <Effect id=\"" + std::to_string(effectOf(slot)) +
           "\" frame=\"2\" startPoint=\"0\" startPointX=\"20\" startPointY=\"-50\" endPoint=\"1\" "
           "endPointX=\"0\" endPointY=\"-50\"/>\n";
    xml += "  <AtkPoint frame=\"4\" target=\"1\"/>\n";
    return xml + "</Style>\n";
}

class CreateRoleArt : public ArtFamily {
public:
    std::string_view name() const override { return "create-role"; }

    void make(ArtOutput& out) const override {
        using Place = ArtOutput::Place;
        Canvas frame(520, 560, true);
        frame.roundRect(0, 0, 520, 560, 24, 0x101318, 0.35);
        frame.frame(0xc9a35a, 4);
        Atlas::single(out, Place::Archive, "createRole/frame", frame, -260, -280);

        Canvas flower(200, 80, true);
        flower.ellipse(0, 20, 200, 60, 0xd06080, 0.7);
        flower.label("花 flower", 16, 0xffffff);
        Atlas::single(out, Place::Archive, "createRole/flower", flower, -100, -40);

        for (int slot = 1; slot <= SLOTS; ++slot) {
            const int gang = gangOf(slot);
            const std::string tag = std::string(GANGS[gang - 1]) + (slot <= 6 ? " 男" : " 女");
            Canvas picture(360, 480, true);
            picture.roundRect(0, 0, 360, 480, 20, GANG_TONES[gang - 1], 0.85);
            picture.ellipse(120, 40, 120, 120, 0xf0d0a0);
            picture.roundRect(90, 170, 180, 280, 30, 0x202830, 0.8);
            picture.label("角色 r_" + std::to_string(slot) + " " + tag, 26, 0xffffff, 20);
            Atlas::single(out, Place::Archive, "createRole/r_" + std::to_string(slot), picture, -180, -240);

            const std::string folder = "role/" + std::to_string(slot) + "/";
            const uint32_t tone = GANG_TONES[gang - 1];
            std::vector<std::string> sets = {"fightStand_6"};
            for (int set = 10; set <= 14; ++set) sets.push_back("action_" + std::to_string(set) + "_6");
            for (const std::string& set : sets) {
                const int frames = set == "fightStand_6" ? 4 : ACTION_FRAMES;
                strip(out, folder + set, frames, tone, tag, false);
                strip(out, folder + "avatar/6/" + set, frames, tone, "", true);
            }
            for (int i = 0; i < 4; ++i)
                out.put(Place::Archive, folder + "style/" + std::to_string(firstKey(slot) + 2 * i) + ".xml",
                        style(slot, i));
            // Both figures of a gang share the badge and the effect.
            if (slot > 6) continue;
            Canvas icon(120, 40);
            icon.roundRect(0, 0, 120, 40, 10, 0x6a1a10, 0.9);
            icon.label(std::string(GANGS[gang - 1]) + "绝技", 18, 0xffe9b0);
            out.put(Place::Archive, "icon/" + std::to_string(iconOf(slot)) + ".png", icon.png());

            Canvas effect(48 * 6, 48, true);
            std::vector<Atlas::Frame> cut;
            for (int i = 0; i < 6; ++i) {
                effect.ellipse(i * 48 + 4 + i * 2, 4 + i * 2, 40 - i * 4, 40 - i * 4, tone, 0.9 - i * 0.1);
                cut.push_back({i * 48, 0, 48, 48});
            }
            Atlas::frames(out, Place::Archive, "effect/" + std::to_string(effectOf(slot)) + "/effect", effect,
                          cut, 24, 24);
        }
    }
};

const ArtFamily::Registrar<CreateRoleArt> registered;

}  // namespace

}  // namespace artgen
