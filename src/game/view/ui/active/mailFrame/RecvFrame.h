#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/MailVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
namespace mail {
class PrizeFrame;
}

// The reading view of one letter: sender, date (local time zone), title,
// body and attachments, with delete, take (system letters) and reply
// (player letters). The take button is greyed without attachments and from
// the take request until its answer; a refused take keeps the attachments.
class RecvFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.letterMc.RecvMc";
    static constexpr EventName BACK_MAIL = "letter_back_Mail";
    static constexpr int MSG_SYSTEM = 18, MSG_DEL_WITH_PRIZES = 851, MSG_NOTHING_TO_TAKE = 852;
    static constexpr int MSG_BAG_FULL = 992;

    explicit RecvFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~RecvFrame() override;

    bool isShow = false;

    void show();
    void hide();
    void update(const std::shared_ptr<MailVO>& letter);
    void updateSelf();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<MailVO>& letter() const { return letter_; }
    const std::shared_ptr<mail::PrizeFrame>& prizeFrame() const { return prizeFrame_; }
    bool isTaking() const { return taking_; }

    // The letter's date as year/month/day in the device's time zone.
    static std::string dateText(double timeMs);

private:
    void setText(std::string_view name, const std::string& text, bool html);
    void drawTakeButton();
    void onClick(const rt::Value& target);
    void del();
    void take();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<mail::PrizeFrame> prizeFrame_;
    std::shared_ptr<MailVO> letter_;
    bool taking_ = false;
};
