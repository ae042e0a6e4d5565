// The fights' placeholder art: backgrounds, the demo fighters' figure folders
// (texture lists, animation sheets, a weapon layer, style files), skill and
// buff effects, and the fires (hit sparks). Figures face right; the fight
// mirrors team b.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Atlas.h"
#include "Canvas.h"

namespace artgen {

namespace {

using Place = ArtOutput::Place;

struct Figure {
    int id;
    uint32_t tone;
    const char* name;
};

// The demo world's fighters: two heroes and two bandits.
constexpr Figure FIGURES[] = {
    {1, 0x2e6ab8, "少侠"}, {2, 0x2e8a5a, "林冲"}, {101, 0x8a3a2a, "山贼"}, {102, 0x6a2a6a, "头目"}};
constexpr int WEAPON_FIGURE = 1;
constexpr int WEAPON = 11;

struct Animation {
    const char* atlas;
    int frames;
    // How far the body leans forward by the last frame.
    int lean;
};

constexpr Animation ANIMATIONS[] = {{"fightStand_6", 4, 0},  {"fightRun_6", 4, 8}, {"action_1_6", 6, 24},
                                    {"sufferAtk_6", 3, -10}, {"block_6", 3, -4},   {"fallDown_6", 4, -30},
                                    {"willOccur_6", 4, 0}};

constexpr int FIG_W = 96;
constexpr int FIG_H = 128;

// A sheet of frames side by side, each standing on the figure's feet: the
// frame's corner lies up and left of the origin, so a mirrored figure (side
// b) flips about its feet and stays on its seat.
void sheet(ArtOutput& out, const std::string& path, int frames,
           const std::function<void(Canvas&, int, int)>& draw) {
    Canvas canvas(FIG_W * frames, FIG_H, true);
    std::vector<Atlas::Frame> cut;
    for (int f = 0; f < frames; ++f) {
        draw(canvas, f * FIG_W, f);
        cut.push_back({f * FIG_W, 0, FIG_W, FIG_H});
    }
    Atlas::frames(out, Place::Archive, path, canvas, cut, -FIG_W / 2, -(FIG_H - 8));
}

void body(ArtOutput& out, const Figure& figure, const Animation& animation) {
    const std::string path = "role/" + std::to_string(figure.id) + "/" + animation.atlas;
    // The heroes are figures of the create-role screen too, whose family runs
    // first and already drew their standing set: the fight shows that one.
    if (out.has(path + ".xml")) return;
    sheet(out, path, animation.frames, [&](Canvas& c, int x, int f) {
        const int lean = animation.frames > 1 ? animation.lean * f / (animation.frames - 1) : 0;
        c.ellipse(x + 18, FIG_H - 16, 60, 12, 0x000000, 0.25);
        c.roundRect(x + 30 + lean, 40, 36, 72, 10, figure.tone);
        c.ellipse(x + 32 + lean, 12, 32, 32, 0xf0d0b0);
        // The face looks right, where the figure faces.
        c.ellipse(x + 52 + lean, 24, 6, 6, 0x202020);
    });
}

void weapon(ArtOutput& out, const Animation& animation) {
    const std::string path =
        "role/" + std::to_string(WEAPON_FIGURE) + "/avatar/" + std::to_string(WEAPON) + "/" + animation.atlas;
    sheet(out, path, animation.frames, [&](Canvas& c, int x, int f) {
        const int lean = animation.frames > 1 ? animation.lean * f / (animation.frames - 1) : 0;
        c.rect(x + 62 + lean, 30, 6, 70, 0xd8d8e0);
    });
}

std::string textureList() {
    std::string xml = "<textures>\n";
    for (const Animation& a : ANIMATIONS) xml += "  <texture>" + std::string(a.atlas) + ".xml</texture>\n";
    return xml + "</textures>\n";
}

// The normal attack: a run up, an effect on frame 1 and one hit on frame 3.
const char* NORMAL_ATK =
    "<style actionId=\"1\" show=\"0\" relativePos=\"-90\" moveSpeed=\"20\">\n"
    "  <Effect id=\"1\" frame=\"1\" startPoint=\"4\" startPointX=\"0\" startPointY=\"-60\" endPoint=\"4\"/>\n"
    "  <AtkPoint frame=\"3\" target=\"4\" fireId=\"1\" fireX=\"0\" fireY=\"-60\" dmg=\"100\" fly=\"0\" "
    "dieX=\"-60\"/>\n"
    "</style>\n";

// The two moves of the demo skill 51 (style table cartoons 5101 and 5102),
// played after one run up: the first strikes twice, the second once, and
// its strike shows the combo counter.
const char* SKILL_MOVES[][2] = {
    {"5101",
     "<style actionId=\"1\" show=\"0\" relativePos=\"-90\" moveSpeed=\"20\">\n"
     "  <Effect id=\"1\" frame=\"1\" startPoint=\"4\" startPointX=\"0\" startPointY=\"-60\" "
     "endPoint=\"4\"/>\n"
     "  <AtkPoint frame=\"2\" target=\"4\" fireId=\"1\" fireX=\"0\" fireY=\"-60\" dmg=\"50\" fly=\"0\" "
     "dieX=\"-60\"/>\n"
     "  <AtkPoint frame=\"4\" target=\"4\" fireId=\"1\" fireX=\"0\" fireY=\"-60\" dmg=\"50\" fly=\"0\" "
     "dieX=\"-60\"/>\n"
     "</style>\n"},
    {"5102",
     "<style actionId=\"1\" show=\"0\" relativePos=\"-90\" moveSpeed=\"20\">\n"
     "  <AtkPoint frame=\"3\" target=\"4\" fireId=\"1\" fireX=\"0\" fireY=\"-60\" dmg=\"100\" fly=\"0\" "
     "dieX=\"-60\"/>\n"
     "</style>\n"},
};

void effect(ArtOutput& out, const std::string& path, uint32_t color, int frames) {
    constexpr int side = 96;
    Canvas canvas(side * frames, side, true);
    std::vector<Atlas::Frame> cut;
    for (int f = 0; f < frames; ++f) {
        const double r = 16 + 30.0 * f / frames;
        canvas.ellipse(f * side + side / 2 - r, side / 2 - r, 2 * r, 2 * r, color, 0.8 - 0.15 * f);
        cut.push_back({f * side, 0, side, side});
    }
    // Centred on the point it is played at.
    Atlas::frames(out, Place::Archive, path, canvas, cut, -side / 2, -side / 2);
}

void background(ArtOutput& out, int number) {
    // The scene scales a background from 1024 x 640 to the view.
    Canvas bg(1024, 640, true);
    const uint32_t tops[] = {0x3a5a3a, 0x5a4a2a, 0x2a3a5a, 0x4a2a2a};
    bg.gradient(tops[number % 4], 0x2a2a20);
    bg.rect(0, 400, 1024, 240, 0x6a5a3a, 0.6);
    bg.frame(0xe0c080, 4);
    bg.label("战斗背景 fight_bg_" + std::to_string(number), 36, 0xf4e6c0, 60);
    Atlas::single(out, Place::Archive, "fight/fight_bg_" + std::to_string(number), bg);
}

class FightArt : public ArtFamily {
public:
    std::string_view name() const override { return "fight"; }

    void make(ArtOutput& out) const override {
        for (int number : {2, 9, 10, 18, 21, 24, 99}) background(out, number);
        for (const Figure& figure : FIGURES) {
            const std::string folder = "role/" + std::to_string(figure.id) + "/";
            out.put(Place::Archive, folder + "role.xml", textureList());
            out.put(Place::Archive, folder + "style/normalAtk.xml", std::string_view(NORMAL_ATK));
            for (const auto& [cartoon, style] : SKILL_MOVES)
                out.put(Place::Archive, folder + "style/" + cartoon + ".xml", std::string_view(style));
            for (const Animation& animation : ANIMATIONS) body(out, figure, animation);
        }
        const std::string avatar =
            "role/" + std::to_string(WEAPON_FIGURE) + "/avatar/" + std::to_string(WEAPON) + "/";
        out.put(Place::Archive, avatar + "role.xml", textureList());
        for (const Animation& animation : ANIMATIONS) weapon(out, animation);
        // The normal attack's effect and the demo buffs' effects.
        effect(out, "effect/1/effect", 0xffe080, 5);
        effect(out, "effect/4401/effect", 0xf0f040, 4);
        effect(out, "effect/5001/effect", 0x8080ff, 4);
        effect(out, "effect/1003/effect", 0x60e0a0, 4);
        // Hit sparks: the normal attack's, a parry's and a block's.
        effect(out, "fire/1", 0xff6030, 4);
        effect(out, "fire/5", 0xe0e0ff, 3);
        effect(out, "fire/7", 0xa0a0a0, 3);
    }
};

const ArtFamily::Registrar<FightArt> registered;

}  // namespace

}  // namespace artgen
