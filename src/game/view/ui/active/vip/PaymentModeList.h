#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DragList;
class TouchList;

// The payment modes of the card-payment page, one icon per mode on the
// recycling tiles "choose_0".. of the page's "paymentMode" part: a tap
// chooses the mode under it and tells the page with PAYMENT_MODE_FRAME_UPDATE
// (payload the mode number); a drag slides the row and a flick lets it glide.
// The chosen mode is static, so it survives closing the window; the first
// showing chooses the first mode.
class PaymentModeList : public rt::Object {
public:
    static constexpr EventName PAYMENT_MODE_FRAME_UPDATE = "paymentModeFrameUpdate";
    static constexpr std::string_view ICON_CLASS = "asset.ui.active.vipMc.OfficialPayMode";
    static constexpr int MODES = 7;

    // The mode chosen, 0 before the first choice.
    static inline int curModeId = 0;

    explicit PaymentModeList(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~PaymentModeList() override;

    void show();
    void hide();

    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void choose(int tilePart);
    void onClick(const rt::Value& target);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<DragList> drag_;
    std::vector<std::shared_ptr<rt::DisplayObject>> icons_;
};
