#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class TouchList;
struct VipTableVO;

// The privileges of one VIP level, two to a row, drawn from the VIP table:
// what the level adds on top of the base, or the whole allowance, as each
// privilege reads. Level 0 shows a line that invites the first recharge.
class VipDescFrame : public rt::Object {
public:
    static constexpr int MSG_LEVEL_ZERO = 1017;
    static constexpr const char* VALUE_COLOR = "#1EFF2E";

    explicit VipDescFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~VipDescFrame() override;

    // The items of level lv in list order: {idx, info}; none without a row.
    static std::vector<rt::Value> items(int lv);

    void updateFrame(int lv);
    void show();
    void hide();

    const std::shared_ptr<TouchList>& list() const { return list_; }
    bool dragging() const { return dragOn_; }
    const std::shared_ptr<rt::DisplayObject>& zeroText() const { return zeroTxt_; }

private:
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::DisplayObject> zeroTxt_;
    bool dragOn_ = false;
    bool shown_ = false;
};
