#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BusinessAttrFrame;
class ShopItemList;
class Touch;

// The travelling businessman's shop: a normal page of four tabs and a rare
// page of one, the goods grid of the tab, the goods panel with its quantity
// and total, the buy button, the player's ingots and silver and the time
// until the businessman leaves. A purchase waits behind the busy indicator
// for its answer; other players' purchases only move the stock.
class BusinessManFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.ShopMc";
    static constexpr std::string_view SELECTED_CLASS = "asset.ui.active.businessMc.SelectedMc";
    static constexpr std::string_view NORMAL_BTN = "normalBtn";
    static constexpr std::string_view RARE_BTN = "rareBtn";
    static constexpr int SOLD_OUT_MSG = 698;
    static constexpr int OBTAINED_MSG = 99991;
    static constexpr int NO_SILVER_MSG = 99997;
    static constexpr double HOLD_MS = 300;
    static constexpr double FIRST_GAP = 4;

    explicit BusinessManFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~BusinessManFrame() override;

    static std::string skinUrl();
    // The message of a refused purchase's code; 0 for a code without one.
    static int refusalMsg(int code);

    void buy();

    int page() const { return page_; }
    int tab() const { return tab_; }
    const std::shared_ptr<ShopItemList>& list() const { return list_; }
    const std::shared_ptr<BusinessAttrFrame>& attr() const { return attr_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void listen(bool on);
    void drawPage(int page);
    void selectTab(int tab);
    void writeMoney();
    void writeTime();
    void onClick(const rt::Value& target);
    void onBegin(const rt::Value& target);
    void onEnd(const rt::Value&);
    void onHold();
    void onEnterFrame(const rt::Value&);
    void stopRepeat();
    void onAttrShow(const rt::Value&);
    void onAttrUpdate(const rt::Value& goods);
    void onAttrUpdateNum(const rt::Value& goods);
    void onAnswer(const rt::Value& answer);
    void onGoods(const rt::Value& open);
    void onMoney(const rt::Value&);
    void onTime(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> info_;
    std::shared_ptr<rt::MovieClip> selectMc_;
    std::shared_ptr<ShopItemList> list_;
    std::shared_ptr<BusinessAttrFrame> attr_;
    std::shared_ptr<Touch> touch_;
    std::function<bool()> busy_;
    std::string pageBtn_;
    int page_ = 1;
    int tab_ = 11;
    int payType_ = 0;
    int num_ = 0;
    rt::RunLoop::Id holdTimer_ = 0;
    bool holdUp_ = false;
    bool repeating_ = false;
    double gap_ = FIRST_GAP;
    int frames_ = 0;
};
