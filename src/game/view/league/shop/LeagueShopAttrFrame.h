#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LeagueShopVO;

// The guild shop's details panel ("attrMc"): the goods' full name and
// description, the count between the arrows with its total in the goods'
// currency, the countdown of a sale that ends, and the buy button. The
// button greys when the total is above what the player holds, but a greyed
// button still reaches the window's buy checks, which say why.
class LeagueShopAttrFrame : public rt::Object {
public:
    static constexpr int BUY_MAX_NUM = 999;
    static constexpr int USE_MSG = 99998;
    static constexpr int LEVEL_MSG = 272;
    static constexpr int LEVEL_UNIT_MSG = 99999;
    static constexpr int MONEY_CONTRIBUTION_FRAME = 1;
    static constexpr int MONEY_RMB_FRAME = 2;

    LeagueShopAttrFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                        std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~LeagueShopAttrFrame() override;

    // What the player holds in a currency: ingots for 2, the spendable
    // contribution for 108, 0 for any other.
    static int64_t held(int pay);
    // The largest count one purchase of vo may ask: the contribution over
    // the price, at most BUY_MAX_NUM. It is counted in contribution whatever
    // the goods' currency, as the server counts it.
    static int canBuyNum(const LeagueShopVO* vo);

    void addSkip();
    void update(const std::shared_ptr<LeagueShopVO>& vo);
    void updataMoney(int pay, int64_t total);
    // Writes the count and its total.
    void updateNum(int count);
    // The count after a purchase or a second tap: 1, or the largest count
    // when the count was above it.
    void updataTxtNum(const std::shared_ptr<LeagueShopVO>& vo);
    void updateNumAndColor();
    std::string getNumTxtText() const;
    int count() const;
    void clear();

    bool isShow = false;
    const std::shared_ptr<LeagueShopVO>& leagueShopVO() const { return vo_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void writeDesc();
    void startCountdown();
    void stopCountdown();
    void onTime(const rt::Value& = {});
    void setBuyGreyed(bool greyed);
    std::shared_ptr<rt::TextField> totalTxt() const;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> timeMc_;
    std::shared_ptr<rt::TextField> numTxt_;
    std::shared_ptr<LeagueShopVO> vo_;
    bool counting_ = false;
};
