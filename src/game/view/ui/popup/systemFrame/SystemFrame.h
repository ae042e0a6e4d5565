#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DigitalButting;
class Touch;

// The system menu behind the main bar's system button:
//
//     PopupLayer::show(FrameClass::of<SystemFrame>());
//
// It leads to the mailbox, the sound settings, the bug report, the login
// screens and, where the channel offers one, the channel's user centre, and
// shows the support QQ and telephone numbers of the help table, drawn anew
// on every opening so a newer table shows at once. The skin comes from its
// own movie and is kept after the first opening; a transparent backdrop
// keeps taps from whatever lies below.
class SystemFrame : public rt::Object, public IChildFrame {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.SystemMc";
    static constexpr const char* NUM_CLASS = "asset.ui.active.vipMc.numMc";
    static constexpr double NUM_SCALE = 0.8;
    static constexpr double NUM_OFFSET = 15;
    // The help rows that hold the support numbers.
    static constexpr int QQ_HELP_ID = 123002;
    static constexpr int PHONE_HELP_ID = 123001;

    explicit SystemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SystemFrame() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    void setQqAndPhoneNum();
    void updateQqNum(int64_t num);
    void updatePhoneNum(int64_t num);

    std::weak_ptr<rt::DisplayObjectContainer> parent;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<DigitalButting> qqNum;
    std::shared_ptr<DigitalButting> phoneNum;
    std::shared_ptr<rt::Sprite> bg;
    std::shared_ptr<Touch> touch;

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void buildParts();
    std::shared_ptr<DigitalButting> makeNum(std::string_view part) const;
    void onClick(const rt::Value& target);
    void onUserCenter();
    std::string_view buttonOf(const rt::DisplayObject* object) const;
    void drawBackdrop();

    std::unique_ptr<PopupSkinLoad> skinLoad_;
};
