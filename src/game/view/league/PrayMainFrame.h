#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PrayFrame;
class Touch;
// The guild shrine of the guild station: ingots offered for the member's
// contribution (praying) or the guild's wealth (incense), each in three
// grades, with the guild's log of each. The two tabs choose the page; the
// page chosen last is the one a new opening shows, once the member list
// has arrived.
class PrayMainFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.SunvelMc";
    static constexpr int HELP = 120001;
    static constexpr int PRAY = 1, INCENSE = 2;

    explicit PrayMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~PrayMainFrame() override;

    static std::string skinUrl();

    void align() override;

    const std::shared_ptr<PrayFrame>& page() const { return page_; }
    bool isShowing() const { return shown_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);
    void choose(int kind);
    void tab(int kind, int frame);
    void help();
    void removeLight();

    std::shared_ptr<PrayFrame> page_;
    std::shared_ptr<Touch> touch_;
    std::function<bool()> memberWait_;
    int kind_ = PRAY;
    bool shown_ = false;
};
