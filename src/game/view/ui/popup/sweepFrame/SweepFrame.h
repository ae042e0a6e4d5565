#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupCover.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class SweepPoint;

// The sweep point purchase: three packs of sweep points for ingots, bought
// only with ingots enough (else the recharge question) and, unless the box
// was ticked once, after a confirmation. Closing it, or any answer to a
// purchase, brings back a dungeon detail popup it interrupted.
class SweepFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.SweepPointMc";
    // Asks for a dungeon detail popup put aside for the purchase back.
    static constexpr EventName SWEEP_DUNGEONS_INFO_SHOW = "sweep_dungeons_info_show";
    static constexpr int PACKS = 3;
    static constexpr int SPEND_MSG = 428, BUY_MSG = 1191, BOUGHT_MSG = 1096;

    // The box that stops the purchase question, for the whole process.
    static inline bool isNotPrompt = false;

    explicit SweepFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SweepFrame() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    void buy(int k);
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void send(int k);
    void onClick(const rt::Value& target);

    PopupCover cover_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::array<std::shared_ptr<SweepPoint>, PACKS + 1> list_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
};
