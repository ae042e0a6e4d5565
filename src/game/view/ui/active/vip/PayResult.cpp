/*
 * Turns a payment result code into a toast, with an empty text meaning that nothing is shown.
 */
#include "game/view/ui/active/vip/PayResult.h"

#include "engine/ui/message/Message.h"

std::string PayResult::textOf(int code) {
    switch (code) {
        case SUCCESS:
            return {};
        case CARD_WRONG:
            return CARD_WRONG_TEXT;
        case CARD_USED:
            return CARD_USED_TEXT;
        // Any other code, 0 or 500 for instance, gets the general failure text.
        default:
            return FAILED_TEXT;
    }
}

void PayResult::operator()(int code) const {
    const std::string text = textOf(code);
    if (!text.empty()) Message::show(text);
}
