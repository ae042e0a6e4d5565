#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class RankGuildListFrame;
class RankListFrame;
class Touch;
// The rank window, opened through the frame host:
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<RankFrame>());
//
// Three tabs: players by strength (1), by practice (2) and the first guilds
// by strength (3). The lists belong to RankData; the window asks for the
// current tab's list on every opening and draws it when the model says it
// is ready. The tab survives closing; showType turns to a tab, also while
// the skin is still loading.
class RankFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.RankMc";
    static constexpr int HELP_ID = 119003;

    explicit RankFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~RankFrame() override;

    static std::string skinUrl();

    void align() override;

    // Turns the window to a tab: 1 strength, 2 practice, 3 guilds.
    void showType(int type);

    // The current tab: 1 strength, 2 practice, 3 guilds.
    int iType = 1;

    const std::shared_ptr<RankListFrame>& listFrame() const { return listFrame_; }
    const std::shared_ptr<RankGuildListFrame>& guildFrame() const { return guildFrame_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void forget() override;
    void openAssigned();
    void onClick(const rt::Value& target);
    void onUpdate(const rt::Value&);
    void chooseTab(const std::string& button);
    void fetch();
    void help();
    void listen(bool on);

    std::shared_ptr<RankListFrame> listFrame_;
    std::shared_ptr<RankGuildListFrame> guildFrame_;
    std::shared_ptr<Touch> touch_;
    std::string flagTagBtn_ = "strengthTagBtn";
    int assignType_ = 0;
    // The busy waits of fetches not yet answered, oldest first; each
    // update ends one (a wait ends on its own after the time-out).
    std::deque<std::function<bool()>> waits_;
    bool listening_ = false;
};
