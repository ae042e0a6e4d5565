#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ItemVO;
class PartnerByEatList;
class Touch;
// The popup in which a partner eats exp pills: every partner in pages of
// six with level and exp bar, the pills of that kind held, and the use
// button that hands the chosen partner to the use-quantity popup, which
// asks how many and sends the request. The item use of the bag opens it for
// the pill its tooltip shows; it closes itself once no pill is left.
//
//     PopupLayer::show(FrameClass::of<EatExpFrame>());
class EatExpFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.EatExpMc";
    static constexpr int MAX_LV = 99;
    static constexpr int MSG_CHOOSE = 1139, MSG_FULL_LV = 1140, MSG_NO_PILL = 1141;

    static std::string URL();
    // The popup the host holds, once its skin is in; null before.
    static std::shared_ptr<EatExpFrame> current() { return current_.lock(); }

    explicit EatExpFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~EatExpFrame() override;

    void show() override;
    void hide() override;
    void align() override;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<PartnerByEatList> list;
    std::shared_ptr<ItemVO> itemVO;

private:
    void onSkin(const rt::Value&);
    void onItems(const rt::Value& = {});
    void onClick(const rt::Value& target);
    void use();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::Shape> bg_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<Touch> touch_;
    bool skinWait_ = false;

    static inline std::weak_ptr<EatExpFrame> current_;
};
