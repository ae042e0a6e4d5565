#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Value.h"

class LeagueShopAttrFrame;
class LeagueShopItemList;
class Touch;
// The guild shop of the guild station: the goods of this login's list that
// are still on sale, in pages of fifteen, and the details panel where a
// count of the tapped goods is bought for personal contribution or ingots.
// Nothing is taken off on this side: the ingots follow the player record,
// the contribution the member list fetched again after a purchase.
//
// The window waits for its skin, then for the shop's list, before it shows;
// a list forgotten by a later login is fetched again at the next showing.
class LeagueShopMainFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.leagueShop";
    static constexpr int HELP = 118001;
    static constexpr int NO_CONTRIBUTION_MSG = 515;
    static constexpr int NO_RELATION_MSG = 506;
    static constexpr int NO_GUILD_MSG = 454;
    static constexpr int OBTAINED_MSG = 99991;
    static constexpr double HOLD_MS = 300;
    static constexpr double FIRST_GAP = 4;

    explicit LeagueShopMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~LeagueShopMainFrame() override;

    static std::string skinUrl();

    void align() override;

    // The largest count the shown goods allow; 0 with none shown.
    int getCanBuyNum() const;
    // One step of the count, wrapping between 1 and the largest count.
    void step(bool up);
    void buy();

    const std::shared_ptr<LeagueShopItemList>& list() const { return list_; }
    const std::shared_ptr<LeagueShopAttrFrame>& attr() const { return attr_; }
    bool isShowing() const { return shown_; }

private:
    void fetch();
    void onData(const rt::Value& = {});
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void present();
    void listen(bool on);
    void rebuild(const rt::Value& = {});
    void writeMoney(const rt::Value& = {});
    void onAttrShow(const rt::Value&);
    void onAttrUpdate(const rt::Value& vo);
    void onClick(const rt::Value& target);
    void onBegin(const rt::Value& target);
    void onEnd(const rt::Value&);
    void onHold();
    void onEnterFrame(const rt::Value&);
    void stopRepeat();
    void help();
    void removeLight();

    std::shared_ptr<rt::DisplayObjectContainer> shopInfoMc_;
    std::shared_ptr<LeagueShopItemList> list_;
    std::shared_ptr<LeagueShopAttrFrame> attr_;
    std::shared_ptr<Touch> touch_;
    std::function<bool()> dataWait_;
    std::function<bool()> memberWait_;
    rt::RunLoop::Id holdTimer_ = 0;
    bool holdUp_ = false;
    bool repeating_ = false;
    double changeFrame = FIRST_GAP;
    int currFrame = 0;
    int buyNum = 0;
    bool shown_ = false;
};
