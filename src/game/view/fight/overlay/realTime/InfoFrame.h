#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FightRoleBaseVO;
// One duellist's panel of the real-time loading frame: camp, level and
// name, avatar, and a bar with a percentage. Panel 1 is always this player,
// fed the fraction of its own loading, which it reports to the server;
// panel 2 is the rival, fed the percentage the server relays. Reaching
// exactly 100 announces "fight_real_time_load_complete".
//
// The frame owns its two panels; a panel works on the skin part it is given.
class InfoFrame : public rt::Object {
public:
    static constexpr EventName REAL_TIME_LOAD_COMPLETE = "fight_real_time_load_complete";
    static std::string ICON_URL();

    InfoFrame(const std::shared_ptr<rt::Sprite>& skin, int number);
    ~InfoFrame() override;

    void update(const FightRoleBaseVO& role, int campFrame);
    // Panel 1: a fraction 0 .. 1; panel 2: a percentage 0 .. 100.
    void updateBar(double v);

    int number = 1;
    // The percentage shown now.
    int percent = 0;
    std::shared_ptr<rt::Sprite> skin;

private:
    void onAvatar(const rt::Value& bitmap);
    void stopAvatar();
    static bool mayReport();

    BaseProgressBar bar_;
    std::shared_ptr<rt::MovieClip> campMc_;
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<rt::TextField> numTxt_;
    std::shared_ptr<rt::Bitmap> avatar_;
    std::string avatarEvent_;
};
