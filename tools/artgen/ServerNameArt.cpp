// The server-name pictures of the start block and the server list: the file
// "serverName/0" + the server number + ".png" for servers 1 to MAX_SERVER.
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"

namespace artgen {

namespace {

class ServerNameArt : public ArtFamily {
public:
    static constexpr int MAX_SERVER = 30;

    std::string_view name() const override { return "server-names"; }

    void make(ArtOutput& out) const override {
        for (int id = 1; id <= MAX_SERVER; ++id) {
            Canvas picture(160, 36);
            picture.roundRect(0, 0, 160, 36, 12, 0x3a2410, 0.85);
            picture.label(std::to_string(id) + "服", 20, 0xffd880);
            out.put(ArtOutput::Place::Archive, "serverName/0" + std::to_string(id) + ".png", picture.png());
        }
    }
};

const ArtFamily::Registrar<ServerNameArt> registered;

}  // namespace

}  // namespace artgen
