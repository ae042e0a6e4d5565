#pragma once

#include <memory>
#include <string>

#include "game/data/vo/SellerVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

// The shop's goods panel ("attrMc"): the chosen goods' name and
// description, the quantity between its step buttons and the total in the
// goods' currency, red when it is more than the player holds.
class BusinessAttrFrame : public rt::Object {
public:
    static constexpr int PAY_RMB = 2;
    static constexpr int PAY_GOLD = 3;

    BusinessAttrFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                      std::shared_ptr<rt::DisplayObjectContainer> parent);

    void addSkip();
    void clear();
    void update(std::shared_ptr<SellerVO> goods);
    void updateByNum(std::shared_ptr<SellerVO> goods);
    void updataTxtNum(const SellerVO& goods);
    void updataMoney(int payType, int64_t total);
    void updateNum(int n);
    std::string getNumTxtText() const;
    int getNum() const;
    // One quantity step, wrapping between 1 and the stock.
    void step(bool up);
    // What the player holds of a pay type.
    static int64_t held(int payType);

    std::shared_ptr<SellerVO> sellerVO;
    std::shared_ptr<rt::TextField> numTxt;
    std::shared_ptr<rt::MovieClip> moneyMc;
    bool isShow = false;
    int type = 0;

private:
    void redraw();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
