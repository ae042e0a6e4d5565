#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/display/EventDispatcher.h"

namespace rt {
class Object;
}

// What the account forms (registration, password change) share: the rules
// a typed field must pass, its mark and hint beside it, the watch on the
// inputs and the way the form leaves the screen.
//
// A rule answers the message id of the first rule the text breaks, or 0.
// Lengths count UTF-16 units, as the text fields count them for the player.
//
// A mark holds a red cross, a green tick or nothing; a hint holds a broken
// rule's message in red, the idle hint in amber, or nothing. Both are our
// own texts, so they are written as markup; a form reads a mark's plain
// text to know whether it is a tick.
class AccountForm {
public:
    static constexpr int EMPTY_MSG = 1120;
    static constexpr int TOO_LONG_MSG = 1121;
    static constexpr int NAME_TOO_SHORT_MSG = 1122;
    static constexpr int PASS_TOO_SHORT_MSG = 1125;
    static constexpr int CONFIRM_DIFFERS_MSG = 1126;
    static constexpr int SAME_AS_OLD_MSG = 1130;
    static constexpr int NEW_CONFIRM_DIFFERS_MSG = 1131;
    static constexpr int NAME_IDLE_MSG = 1118;
    static constexpr int PASS_IDLE_MSG = 1119;

    static constexpr int MAX_LEN = 20;
    static constexpr int NAME_MIN_LEN = 4;
    static constexpr int PASS_MIN_LEN = 6;

    static constexpr std::string_view CROSS = "×";
    static constexpr std::string_view TICK = "√";
    static constexpr std::string_view CROSS_COLOR = "#FF0000";
    static constexpr std::string_view TICK_COLOR = "#0FFF26";
    static constexpr std::string_view IDLE_COLOR = "#FFC600";

    static size_t utf16Length(std::string_view text);

    static int nameRule(std::string_view name);
    static int passwordRule(std::string_view password);
    // The registration's confirmation: the password rules, then equal to it.
    static int confirmRule(std::string_view confirmation, std::string_view password);
    // The password change's new password: the password rules, then unlike
    // the old one; its confirmation: the rules, then equal to the new one.
    static int newPasswordRule(std::string_view password, std::string_view oldPassword);
    static int newConfirmRule(std::string_view confirmation, std::string_view password);

    static void setCross(rt::TextField* mark, rt::TextField* hint, int msg);
    static void setTick(rt::TextField* mark, rt::TextField* hint);
    static void setEmpty(rt::TextField* mark, rt::TextField* hint);
    static void setIdle(rt::TextField* hint, int msg);
    static bool isTick(const rt::TextField* mark);

    // Starts (on) or stops hearing the inputs' focus and changes; a form
    // tests only the field that has the focus.
    static void watch(std::initializer_list<std::shared_ptr<rt::TextField>> inputs, bool on,
                      const rt::EventListener& focusIn, const rt::EventListener& change);
    // Takes the form's skin off the screen, at once or sliding out over
    // slideMs, with the focus dropped. A show during the slide has put the
    // form back (showing answers true): the skin then stays. The slide's end
    // is heard only while form lives.
    static void putAway(rt::Object* form, const std::shared_ptr<rt::DisplayObjectContainer>& skin, bool slide,
                        int slideMs, std::function<bool()> showing);

private:
    static void write(rt::TextField* field, std::string_view text, std::string_view color);
};
