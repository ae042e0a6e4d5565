#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/vo/MailVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
// The writing view: recipient, title and body. Sending checks the name
// rule, that the name is not the player's own and that there is a title,
// each refusal a toast that keeps the form; the server then tells whether
// that player exists. A successful send empties the form.
class SendFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.letterMc.WriteMc";
    static constexpr int NAME_CHARS = 6, TITLE_CHARS = 9, INFO_CHARS = 147;
    static constexpr int MSG_TO_SELF = 853, MSG_NO_TITLE = 854, MSG_SENT = 855, MSG_NO_SUCH_ROLE = 710;
    static constexpr int MSG_NOT_OPEN_YET = 99996;

    explicit SendFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~SendFrame() override;

    bool isShow = false;

    void show();
    void hide();
    void backMail(const std::shared_ptr<MailVO>& letter);
    void clear();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    std::string text(std::string_view field) const;

private:
    void onClick(const rt::Value& target);
    void send();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
};
