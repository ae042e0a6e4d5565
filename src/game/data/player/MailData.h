#pragma once

#include <string_view>

#include "engine/event/EventManager.h"

// The mailbox model. So far only the notice switch the system menu turns
// off when it opens the mailbox; the letters, their messages and the
// notice's own rules come with the social screens.
// stand-in: subsystem 16 (social)
class MailData {
public:
    static constexpr std::string_view RECV_RIGHT = "letter_data_recv_right";

    // The right-hand mail notice goes unless unread letters or letters with
    // items to take remain; that decision is the notice's.
    static void delRecvRight() { EventManager::dispatchEvent(RECV_RIGHT, false); }
};
