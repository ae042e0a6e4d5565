#pragma once

#include <memory>
#include <string_view>

#include "game/data/vo/BossVO.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Sprite.h"
#include "runtime/value/Value.h"

class BossAvatar;
class Sprite3D;
class Touch;

// The world boss screen, view layer 8 over the boss map: the boss portrait,
// the waiting phase (a fence across the top of the map, the countdown to the
// fight and its bar), then the damage ranking with the countdown to the end
// of the event, and the boost button. Made once by the UI root, which starts
// loading the skin movie "boss"; BossManager shows it after opening layer 8
// and closing layer 8 hides it. Before the skin is in, show only remembers
// that it is wanted, so the screen appears when the skin arrives.
//
// Both countdowns run on the one-second tick while the screen is shown, also
// while a fight lies over it.
class WorldBossFrame : public rt::Sprite, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.WorldBossMc";
    static constexpr std::string_view FENCE_URL = "building/zalan.xml";
    static constexpr double FENCE_X = 888;
    static constexpr double FENCE_Y = 1449;
    static constexpr int RANK_ROWS = 10;
    static constexpr int PANEL_GAP_Y = 132;
    static constexpr std::string_view TOP_COLOR = "#FFC600";
    static constexpr std::string_view RANK_COLOR = "#FFFFFF";

    WorldBossFrame();
    ~WorldBossFrame() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<Sprite3D>& fence() const { return fence_; }
    bool isShown() const { return shown_; }

private:
    void onSkin(const rt::Value& ok);
    void onClick(const rt::Value& target);
    void onWaitTick(const rt::Value& = {});
    void onEndTick(const rt::Value& = {});
    void onHarm(const rt::Value&) { drawRank(); }
    void onOut(const rt::Value&);
    void drawRank();
    void removeFence();
    void setText(std::string_view part, std::string_view text, bool html = false) const;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> startMc_;
    std::shared_ptr<rt::DisplayObjectContainer> rankListMc_;
    std::shared_ptr<BossAvatar> avatar_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<Sprite3D> fence_;
    std::shared_ptr<BossVO> bossVO_;
    bool shown_ = false;
};
