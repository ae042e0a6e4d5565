/*
 * Checks typed account fields, writes the outcome beside them and takes a form off the screen. The
 * rules are plain functions of the text and return a message id, which a form can pass to
 * setCross, or 0. Marks and hints go through write, which sets colour and font, and isTick reads a
 * mark back. No state is kept here: the fields, listeners and skin belong to the caller.
 */
#include "game/view/ui/login/AccountForm.h"

#include <string>

#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/login/PanelSlide.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

// Counts from UTF-8 lead bytes without decoding, so the text is taken to be valid UTF-8. "é" is
// two bytes and one unit; an emoji such as F0 9F 98 80 is four bytes and two units.
size_t AccountForm::utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        // A four-byte sequence is a code point beyond the BMP: two units.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

namespace {

int lengthRule(std::string_view text, size_t minimum, int shortMsg) {
    const size_t length = AccountForm::utf16Length(text);
    // Empty is tested before short, otherwise an empty field would get the too-short message. For
    // a name, 3 units are too short, 4 to 20 pass and 21 are too long.
    if (length == 0) return AccountForm::EMPTY_MSG;
    if (length > AccountForm::MAX_LEN) return AccountForm::TOO_LONG_MSG;
    if (length < minimum) return shortMsg;
    return 0;
}

}  // namespace

int AccountForm::nameRule(std::string_view name) {
    return lengthRule(name, NAME_MIN_LEN, NAME_TOO_SHORT_MSG);
}

int AccountForm::passwordRule(std::string_view password) {
    return lengthRule(password, PASS_MIN_LEN, PASS_TOO_SHORT_MSG);
}

int AccountForm::confirmRule(std::string_view confirmation, std::string_view password) {
    // The length rules come first, so a confirmation that is still too short is reported as short
    // and not as different.
    if (int broken = passwordRule(confirmation)) return broken;
    return confirmation == password ? 0 : CONFIRM_DIFFERS_MSG;
}

int AccountForm::newPasswordRule(std::string_view password, std::string_view oldPassword) {
    if (int broken = passwordRule(password)) return broken;
    // The comparison is the reverse of the confirmation's: here equality is the broken rule.
    return password == oldPassword ? SAME_AS_OLD_MSG : 0;
}

int AccountForm::newConfirmRule(std::string_view confirmation, std::string_view password) {
    if (int broken = passwordRule(confirmation)) return broken;
    return confirmation == password ? 0 : NEW_CONFIRM_DIFFERS_MSG;
}

void AccountForm::write(rt::TextField* field, std::string_view text, std::string_view color) {
    if (!field) return;
    if (text.empty()) {
        field->setText("");
    } else {
        // The text is escaped so that a "<" or "&" in a message shows as a character instead of
        // being read as markup.
        field->setHtmlText("<FONT COLOR=\"" + std::string(color) + "\" LETTERSPACING=\"1\">" +
                           StringUtil::escapeHtml(text) + "</FONT>");
    }
    // The font is set after the text, on both paths, so each write ends with it applied.
    UiConfig::setTextFont(*field);
}

void AccountForm::setCross(rt::TextField* mark, rt::TextField* hint, int msg) {
    write(mark, CROSS, CROSS_COLOR);
    write(hint, LanguageConfig::getMsg(msg), CROSS_COLOR);
}

void AccountForm::setTick(rt::TextField* mark, rt::TextField* hint) {
    write(mark, TICK, TICK_COLOR);
    write(hint, "", CROSS_COLOR);
}

void AccountForm::setEmpty(rt::TextField* mark, rt::TextField* hint) {
    write(mark, "", CROSS_COLOR);
    write(hint, "", CROSS_COLOR);
}

void AccountForm::setIdle(rt::TextField* hint, int msg) {
    write(hint, LanguageConfig::getMsg(msg), IDLE_COLOR);
}

bool AccountForm::isTick(const rt::TextField* mark) {
    // The text must be exactly TICK, so a cross, an empty mark and a missing field all count as
    // not ticked.
    return mark && mark->text() == TICK;
}

void AccountForm::watch(std::initializer_list<std::shared_ptr<rt::TextField>> inputs, bool on,
                        const rt::EventListener& focusIn, const rt::EventListener& change) {
    for (const auto& input : inputs) {
        if (!input) continue;
        if (on) {
            input->addEventListener(rt::FocusEvent::FOCUS_IN, focusIn);
            input->addEventListener(rt::Event::CHANGE, change);
        } else {
            // Removal needs listeners equal to those given when the watch was started, so a form
            // must pass the same pair both times.
            input->removeEventListener(rt::FocusEvent::FOCUS_IN, focusIn);
            input->removeEventListener(rt::Event::CHANGE, change);
        }
    }
}

void AccountForm::putAway(rt::Object* form, const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                          bool slide, int slideMs, std::function<bool()> showing) {
    // The stage is asked for through the skin, so the focus is dropped before the skin is taken
    // off.
    if (rt::Stage* stage = skin->stage()) stage->setFocus(nullptr);
    if (!skin->parent()) return;
    // A slide still running is ended first, so that it cannot go on moving the skin against the
    // new one.
    QvTween::del(skin);
    if (!slide) {
        skin->parent()->removeChild(skin.get());
        return;
    }
    PanelSlide::out(skin, slideMs, rt::listener(form, [skin, showing = std::move(showing)](const rt::Value&) {
                        // This runs when the slide ends, so showing and the parent are asked again
                        // then; the skin may have been shown again or removed meanwhile.
                        if (!showing() && skin->parent()) skin->parent()->removeChild(skin.get());
                    }));
}
