#pragma once

#include <string>

#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "runtime/text/TextField.h"

namespace tovan::test {

// Whether a toast now on the stage shows the message of this id (inside a
// longer text too: many toasts add a name or a figure to it).
inline bool toasted(int msg) {
    const std::string text = LanguageConfig::getMsg(msg);
    for (const auto& toast : Message::stageList())
        if (toast && toast->textField() && toast->textField()->text().find(text) != std::string::npos)
            return true;
    return false;
}

}  // namespace tovan::test
