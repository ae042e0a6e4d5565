#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class WorkshopFrame;
// The guild's six workshops: its own, and the five plots of its station
// with the guilds that hold them, and the wealth they bring in per day.
// Each opening fetches the guild list first, so the slots name the guilds
// as they are now.
class WorkshopMainFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.WorkshopMc";
    static constexpr int HELP = 115001;
    static constexpr int SLOTS = 6;
    static constexpr int TOTAL_MSG = 549;

    explicit WorkshopMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~WorkshopMainFrame() override;

    static std::string skinUrl();

    void align() override;

    const std::shared_ptr<WorkshopFrame>& slot(int i) const { return slots_[i]; }
    bool isShowing() const { return shown_; }
    // The slots are drawn once the fresh guild list is in.
    bool isDrawn() const { return drawn_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void drawSlots(const rt::Value& = {});
    void drawTotal(const rt::Value& = {});
    void onClick(const rt::Value& target);
    void help();
    void removeLight();

    std::array<std::shared_ptr<WorkshopFrame>, SLOTS> slots_;
    std::shared_ptr<Touch> touch_;
    std::function<bool()> listWait_;
    bool shown_ = false;
    bool drawn_ = false;
};
