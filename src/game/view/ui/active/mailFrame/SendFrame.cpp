/*
 * Holds the form for writing a letter and sends it. show and hide put the form on its parent and
 * switch its touch handling, and backMail does the same as show and fills in the recipient. send
 * reads the fields, stops at the first failed check with a message, and otherwise hands the texts
 * to MailData. The form keeps its text until the server's reply counts as a success.
 */
#include "game/view/ui/active/mailFrame/SendFrame.h"

#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MailData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// The text cut to at most units UTF-16 units, as a text field of that
// limit would hold it; a character is never split.
std::string cut(const std::string& text, int units) {
    int used = 0;
    size_t at = 0;
    while (at < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // The lead byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0
        // two, below 0xF0 three, otherwise four.
        const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A four-byte character takes a surrogate pair, so two units. With a limit of 9, eight
        // three-byte characters followed by a four-byte one stop at 8 units and 24 bytes, since 8
        // + 2 is over the limit.
        const int need = bytes == 4 ? 2 : 1;
        // The second condition drops a character whose bytes are incomplete at the end of the
        // text, so at never passes the size.
        if (used + need > units || at + bytes > text.size()) break;
        used += need;
        at += bytes;
    }
    return text.substr(0, at);
}

}  // namespace

SendFrame::SendFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!skin_) return;
    skin_->setName("writeMc");
    const std::pair<std::string_view, int> limits[] = {
        {"nameTxt", NAME_CHARS}, {"titleTxt", TITLE_CHARS}, {"infoTxt", INFO_CHARS}};
    for (const auto& [name, chars] : limits)
        if (auto field = skin_->getChild<rt::TextField>(name)) {
            field->setMaxChars(chars);
            UiConfig::setTextFont(*field);
        }
    for (std::string_view name : {"sendBtn", "friendBtn"})
        if (auto btn = skin_->getChild<rt::DisplayObjectContainer>(name)) btn->setMouseChildren(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SendFrame::onClick));
}

SendFrame::~SendFrame() {
    if (touch_) touch_->stop();
}

void SendFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    if (!isShow) {
        isShow = true;
        parent->addChild(skin_);
    }
    // Touch is started even when the form is already on display, so show also serves to switch
    // input on again.
    touch_->start();
}

void SendFrame::hide() {
    if (!skin_) return;
    if (isShow) {
        isShow = false;
        if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    }
    touch_->stop();
}

// The sender's whole name, even past the typing limit of the field.
void SendFrame::backMail(const std::shared_ptr<MailVO>& letter) {
    // The form is opened first, so a null letter still gives a usable form, with its fields left
    // as they were.
    show();
    if (!letter || !skin_) return;
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) name->setText(letter->roleName);
}

void SendFrame::clear() {
    if (!skin_) return;
    for (std::string_view name : {"nameTxt", "titleTxt", "infoTxt"})
        if (auto field = skin_->getChild<rt::TextField>(name)) field->setText("");
}

std::string SendFrame::text(std::string_view field) const {
    auto txt = skin_ ? skin_->getChild<rt::TextField>(field) : nullptr;
    return txt ? txt->text() : std::string();
}

void SendFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    if (object->name() == "sendBtn") send();
    if (object->name() == "friendBtn") Message::show(msg(MSG_NOT_OPEN_YET));
}

// The fields stop typing at their limits; a text set past them (a long
// title pasted by code) goes only as far as the limit.
void SendFrame::send() {
    // Unlike title and body, the name is not cut: backMail may have put in one longer than
    // NAME_CHARS, and a shortened name would address someone else.
    const std::string name = text("nameTxt");
    const std::string title = cut(text("titleTxt"), TITLE_CHARS), info = cut(text("infoTxt"), INFO_CHARS);
    // The checks run in this order and only the first failure is told. An empty body is not
    // refused.
    if (auto refused = Config::deNameLimit(name)) {
        Message::show(*refused);
        return;
    }
    if (name == PlayerData::name()) {
        Message::show(msg(MSG_TO_SELF));
        return;
    }
    if (title.empty()) {
        Message::show(msg(MSG_NO_TITLE));
        return;
    }
    auto end = BusyReply::begin(0);
    // The form may be destroyed before the reply arrives; the messages still show then, and only
    // the clearing is skipped.
    std::weak_ptr<SendFrame> self = std::static_pointer_cast<SendFrame>(shared_from_this());
    MailData::sendMail(name, title, info, [self, end](const rt::Value& reply) {
        // When end returns false the reply is ignored: no message appears and the form keeps its
        // text.
        if (!end()) return;
        // Only a numeric 0 in the first place means that the role does not exist; any other reply
        // counts as sent.
        if (reply[0].isNumber() && reply[0].toInt() == 0) {
            Message::show(msg(MSG_NO_SUCH_ROLE));
            return;
        }
        Message::show(msg(MSG_SENT));
        if (auto frame = self.lock()) frame->clear();
    });
}
