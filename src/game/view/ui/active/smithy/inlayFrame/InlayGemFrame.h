#pragma once

#include <functional>
#include <memory>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class EquVO;
class ItemVO;
class Touch;

namespace smithy {

// The confirmation of an inlay or a gem take-out: the player's strength now,
// the change the server's preview gives and the strength after it. Only OK
// sends the real request (an inlay or a take-out, pack 1001 types 4 and 7)
// and moves the gem out of or back into the picker's list. A popup of the
// popup layer, centred over a transparent backdrop that takes every tap.
class InlayGemFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.smithyMc.InlayGemMc";
    static constexpr int INLAY = 1;
    static constexpr int TAKE_OUT = 2;

    explicit InlayGemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~InlayGemFrame() override;

    void show() override;
    void hide() override;
    void align() override;
    // arr: the preview reply, position 0 the strength after the change;
    // callback runs after a confirmed inlay.
    void update(int iType, const std::shared_ptr<ItemVO>& itemVO, const std::shared_ptr<EquVO>& data,
                const rt::Value& arr, std::function<void()> callback = nullptr);

    int type() const { return iType_; }

private:
    void onClick(const rt::Value& target);
    void confirm();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::Sprite> bg_;
    std::shared_ptr<Touch> touch_;
    int iType_ = INLAY;
    std::shared_ptr<ItemVO> gem_;
    std::shared_ptr<EquVO> piece_;
    std::function<void()> callback_;
};

}  // namespace smithy
