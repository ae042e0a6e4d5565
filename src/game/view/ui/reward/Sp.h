#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/Sprite.h"
#include "runtime/value/Value.h"

class BaseIcon;
class PrizeVO;
class Touch;

// The presenter of one prize. Properties, items, partners and partner
// equipment are a toast and keep nothing; a piece of equipment other than a
// weapon is a card that slides up at the right edge of the heads-up display
// and offers to wear the piece:
//
//     Sp::present(prize);
//
// A card is this container, named "equ", on the display's fixedLayer, which
// owns it: the display takes off every child of that name when the player
// returns to the login screens. The card rests once it is fully up, and only
// then takes taps: the wear button wears the player's piece of the prize's
// kind, the icon shows its tooltip, the close button takes the card away.
// Cards that come in a row lie on each other at the same resting place.
class Sp : public rt::Sprite {
public:
    static constexpr std::string_view SKIN = "asset.ui.EquDropMc";
    static constexpr std::string_view NAME = "equ";
    static constexpr int WEAPON = 3;
    static constexpr int RIGHT_MARGIN = 16;
    static constexpr int REST_MARGIN = 15;
    static constexpr int STEP = 15;
    static constexpr int NAME_SIZE = 24;
    static constexpr int GOT_MSG = 99991;
    // "已拥有该装备": the piece of that kind is the one worn already.
    static constexpr int ALREADY_WORN_MSG = 685;

    static void present(const std::shared_ptr<PrizeVO>& vo);

    Sp(std::shared_ptr<PrizeVO> vo, std::shared_ptr<rt::DisplayObjectContainer> card);
    ~Sp() override;

    // Where the card rests; it starts one card height below the stage.
    double restY() const;
    bool isResting() const { return resting_; }
    const std::shared_ptr<PrizeVO>& prize() const { return vo_; }

    std::shared_ptr<rt::DisplayObjectContainer> equ;
    std::shared_ptr<BaseIcon> equIcon;

private:
    static std::string nameHtml(const PrizeVO& vo);
    static void toast(const PrizeVO& vo);
    static void showCard(const std::shared_ptr<PrizeVO>& vo);

    void onEnterFrame(const rt::Value& payload);
    void onClick(const rt::Value& target);
    void wear();
    void showTips();
    void close();

    std::shared_ptr<PrizeVO> vo_;
    std::shared_ptr<Touch> touch_;
    bool resting_ = false;
};
