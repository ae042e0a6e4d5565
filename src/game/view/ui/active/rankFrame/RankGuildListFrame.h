#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class RankRows;
class TouchList;
// The guild rank panel of the rank window: the own guild's place line and
// the first guilds by strength. Guild rows are not selected.
class RankGuildListFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.GuildRankMc";
    static constexpr int MSG_MY_RANK = 945, MSG_NO_GUILD = 946;

    explicit RankGuildListFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~RankGuildListFrame() override;

    // Draws the guild list; only "geTagBtn" is handled.
    void updateFrame(const std::string& tagBtn);
    void show();
    void hide();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    std::shared_ptr<TouchList> list() const;

private:
    void drawSelf();
    void drawWealth();
    void onLeague(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    // Made with the skin: without one the panel shows nothing.
    std::unique_ptr<RankRows> rows_;
    bool listening_ = false;
};
