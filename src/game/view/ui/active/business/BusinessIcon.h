#pragma once

#include <memory>

#include "game/data/vo/SellerVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BaseIcon;

// One goods cell of the shop's pages: the picture in its quality frame, the
// name in the quality's colour and the stock. Its children take no touches,
// so a tap reports the cell ("icon_" and its number).
class BusinessIcon {
public:
    static constexpr int MATE_EQUIP = 5;

    explicit BusinessIcon(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~BusinessIcon();

    void update(std::shared_ptr<SellerVO> goods);
    void hide();
    void addSelect(const std::shared_ptr<rt::DisplayObject>& select);
    // Element 1 of a stock answer is the count left.
    void updateNum(const rt::Value& answer);

    std::shared_ptr<SellerVO> sellerVO;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void writeNum(int num);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<BaseIcon> icon_;
};
