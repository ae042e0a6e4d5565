#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/league/PrayData.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class PrayItem;
class TouchList;
class Touch;
// The page of the shrine window: the three cheapest offers of one kind
// (1 pray, 2 incense), the member's contribution or the guild's wealth, the
// kind's log, and the effect over the offer that was made. The window owns
// it, sets iType and shows it once the member list has arrived.
class PrayFrame : public rt::Object, public IChildFrame {
public:
    static constexpr EventName PRAY_EFFECT = "pray_effect";
    static constexpr std::string_view PRAY_CLASS = "asset.ui.active.Pray";
    static constexpr std::string_view SUNVEL_CLASS = "asset.ui.active.Sunvel";
    static constexpr const char* EFFECT_SOUND = "sound/strengthen.mp3";
    static constexpr int CONTRIBUTION_MSG = 504;
    static constexpr int PRAYED_MSG = 505;
    static constexpr int INCENSED_MSG = 507;
    static constexpr int LEAGUE_MSG = 17;
    static constexpr int WEALTH_MSG = 445;
    static constexpr int NO_RMB_MSG = 99995;
    static constexpr int NO_RELATION_MSG = 506;
    static constexpr int NO_GUILD_MSG = 454;
    static constexpr int ROWS = 9;

    // The quality (and so the colour) of grade 0, 1 and 2.
    static int gradeQuality(int grade);

    PrayFrame();
    ~PrayFrame() override;

    void init(std::shared_ptr<rt::DisplayObjectContainer> skin);
    void show() override;
    void hide() override;
    void align() override {}
    void updateLog(const PrayData::Log& log, int kind);

    int iType = 1;
    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void listen(bool on);
    void writeValues(const rt::Value& = {});
    void onLog(const rt::Value& = {});
    void onMade(const rt::Value& reply);
    void onEffectAt(const rt::Value& at);
    void playEffect();
    void onEnterFrame(const rt::Value&);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> praySkin_;
    std::shared_ptr<rt::DisplayObjectContainer> sunvelSkin_;
    std::array<std::shared_ptr<PrayItem>, 3> items_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::MovieClip> effect_;
    double effectX_ = 0, effectY_ = 0;
    int logLength_ = 0;
    int listening_ = 0;
    bool showing_ = false;
};
