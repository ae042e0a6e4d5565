#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventManager.h"

// The chat model. So far only system lines: the one way for a model to tell
// the player something in the chat and in the marquee. The channels, their
// records and the chat messages come with the social screens.
// stand-in: subsystem 16 (social)
class ChatData {
public:
    static constexpr std::string_view UPDATE = "chat_update";
    static constexpr std::string_view MARQUEE_UPDATE = "chat_marquee_update";

    // Every system line of the process, oldest first.
    static inline std::vector<std::string> marqueeBasicData;
    // The server's system notices (HTML) for the notice bar: the first is the
    // one scrolling, the others wait in arrival order. The bar drops the
    // first when it has scrolled out.
    static inline std::vector<std::string> systemNoticList;

    static void showSystemInfo(std::string msg) {
        marqueeBasicData.push_back(std::move(msg));
        EventManager::dispatchEvent(UPDATE, true);
        EventManager::dispatchEvent(MARQUEE_UPDATE, true);
    }
};
