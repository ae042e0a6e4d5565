#pragma once

#include <memory>

#include "game/data/vo/GoodsVO.h"
#include "runtime/value/Value.h"

// One kind of goods in the travelling businessman's shop: its row id (the
// SellerTable row that describes it), the item or partner-equipment id, the
// level it needs, the stock left, the unit price and the currency (2 ingots,
// 3 silver). goodsType and quality are the shop list's, copied from the
// tables when it lists the goods.
class SellerVO : public GoodsVO {
public:
    int id = 0;
    int itemId = 0;
    int lv = 0;
    int num = 0;
    int prize = 0;
    int payType = 0;
    int goodsType = 0;
    int quality = 0;

    // [id, itemId, lv, num, prize, payType] into vo, or a new record; null
    // when the array is not of that form.
    static std::shared_ptr<SellerVO> serverDataToVO(const rt::Value& arr,
                                                    std::shared_ptr<SellerVO> vo = nullptr);
};
