// The portraits of the story scenes: "roleImage/chatRoleSwf/" + id + ".png"
// for the figures the demo world's chat and choice scripts name, each a
// robed bust on a tinted card with its number in dots (the chat mirrors
// the right-hand portrait, which would turn a digit round), so a scene
// shows which portrait it asked for and on which side; the NPC dialogs' portraits;
// the pictures of the elder's daily-task offers; and the background the drama
// chats stand their figures on ("fight/" + the script's bg).
#include <cstdint>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Atlas.h"
#include "Canvas.h"

namespace artgen {

namespace {

class StoryArt : public ArtFamily {
public:
    static constexpr int FIGURES = 4;
    // The box a portrait fills in the chat's holders.
    static constexpr int WIDTH = 306;
    static constexpr int HEIGHT = 336;

    std::string_view name() const override { return "story"; }

    void make(ArtOutput& out) const override {
        const uint32_t robes[] = {0x6b4115, 0x1e5aa8, 0x2e8a1e, 0x7a2eae};
        for (int id = 1; id <= FIGURES; ++id) {
            Canvas figure(WIDTH, HEIGHT);
            const uint32_t robe = robes[(id - 1) % 4];
            figure.roundRect(40, 150, 226, 186, 60, robe);
            figure.roundRect(70, 170, 166, 166, 40, 0xffffff, 0.12);
            figure.ellipse(98, 40, 110, 124, 0xe8c39e);
            figure.roundRect(92, 28, 122, 40, 18, 0x1a1a1a);
            figure.pips(id, 250, 28, 0xffffff);
            out.put(ArtOutput::Place::Archive, "roleImage/chatRoleSwf/" + std::to_string(id) + ".png",
                    figure.png());
        }
        // The NPCs of the dialogs: the elder, the businessman, the guild
        // housekeeper and the activity NPC.
        for (int id : {5020103, 5010102, 9999998, 9999996}) {
            Canvas figure(WIDTH, HEIGHT);
            figure.roundRect(40, 150, 226, 186, 60, 0x4a3a2a);
            figure.ellipse(98, 40, 110, 124, 0xe8c39e);
            figure.roundRect(80, 150, 146, 30, 10, 0xffffff, 0.2);
            figure.label("NPC", 40, 0xffffff, 230);
            out.put(ArtOutput::Place::Archive, "roleImage/chatRoleSwf/" + std::to_string(id) + ".png",
                    figure.png());
        }
        // The pictures of the elder's daily-task offers.
        for (int id = 1; id <= FIGURES; ++id) {
            Canvas picture(80, 80);
            picture.roundRect(2, 2, 76, 76, 10, 0x2e5a8a);
            picture.label(std::to_string(id), 28, 0xffffff);
            out.put(ArtOutput::Place::Archive, "roleImage/dailyTaskSwf/" + std::to_string(id) + ".png",
                    picture.png());
        }
        // The drama chats' background, at the design size the chat scales
        // from to the stage.
        Canvas chat(1024, 640, true);
        chat.gradient(0x4a5a6a, 0x2a2a20);
        chat.rect(0, 420, 1024, 220, 0x5a4a3a, 0.6);
        chat.frame(0xe0c080, 4);
        chat.label("剧情背景 bg_1", 36, 0xf4e6c0, 60);
        Atlas::single(out, ArtOutput::Place::Archive, "fight/bg_1", chat);
    }
};

const ArtFamily::Registrar<StoryArt> registered;

}  // namespace

}  // namespace artgen
