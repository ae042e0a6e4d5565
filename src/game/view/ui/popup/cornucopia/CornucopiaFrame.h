#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DigitalButting;
class PopupSkinLoad;
class Touch;
// The monthly card popup, opened by the card button of the desktop buttons:
// the card's total gold, the card balance against the card's cost, and one
// of three button rows by the card's state (recharge, buy the card from the
// balance, or claim today's gold). It draws from CornucopiaData on showing
// and on each state push while shown; the server decides every purchase and
// claim, the popup only refuses what it can see (a short balance, a claim
// already made today).
//
// Built once by the popup layer, which owns it; the skin comes from its own
// movie and is kept. A purchase waits behind the busy indicator for the next
// state push, or the indicator's time-out when none comes.
class CornucopiaFrame : public rt::Object, public IChildFrame {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.cornucopiaMc";
    static constexpr const char* BALANCE_CLASS = "asset.ui.active.cornucopiaMc.balanceMc";
    static constexpr const char* GOLD_CLASS = "asset.ui.active.vipMc.bigGlodMc";
    // Buying and recharging always concern the first card.
    static constexpr int FIRST_CARD = 1;
    // The recharge mode of a payment into the card balance.
    static constexpr int CARD_RECHARGE_MODE = 1;
    static constexpr int MSG_BALANCE_LOW = 1261, MSG_CLAIMED = 1262;
    static constexpr int MSG_RECHARGE = 1266, MSG_BUY_FOR = 1254, MSG_GOLD_FOR = 1255, MSG_DAYS = 1256;
    static constexpr int MSG_BALANCE_OVER = 1257, MSG_BUY_AGAIN = 1258;
    static constexpr int MSG_HAVE_CLAIMED = 1253, MSG_GOLD_LEFT = 1259, MSG_DAYS_LEFT = 1260;
    static constexpr double BALANCE_X = -240, BALANCE_Y = -80, GOLD_OFFSET = 8;

    explicit CornucopiaFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~CornucopiaFrame() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;
    // Redraws from the card state, and ends a purchase's wait.
    void refresh();

    // The button row shown: 1 recharge, 2 buy, 3 claim; 0 before the skin.
    int buttonFrame() const;
    std::string text() const;

    std::weak_ptr<rt::DisplayObjectContainer> parent;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::DisplayObjectContainer> balanceMc;
    std::shared_ptr<rt::DisplayObjectContainer> goldMark;
    std::shared_ptr<DigitalButting> goldNum;
    std::shared_ptr<rt::Sprite> bg;
    std::shared_ptr<Touch> touch;

private:
    struct Card {
        int cost = 0;
        int dayGold = 0;
    };
    static Card card(int id);

    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onUpdate(const rt::Value&);
    void onClick(const rt::Value& target);
    std::string_view buttonOf(const rt::DisplayObject* object) const;
    void drawBalance(int balance, int cost);
    void drawButtons(int balance, const Card& shown);
    void setRow(int frame, const std::string& line);
    void greyGoldButton(bool grey);
    void recharge();
    void buy();
    void claim();
    void close();

    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::function<bool()> endWait_;
    bool shown_ = false;
};
