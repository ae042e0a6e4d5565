#pragma once

#include <memory>
#include <string_view>

namespace rt {
class TextField;
}

// What the account forms (registration, password change) share: the rules
// a typed field must pass, and its mark and hint beside it.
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

private:
    static void write(rt::TextField* field, std::string_view text, std::string_view color);
};
