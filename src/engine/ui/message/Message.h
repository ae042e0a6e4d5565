#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/message/SkinMessage.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class TxtMessage;

// The client's one-line feedback: any part of the client calls
//
//     Message::show(LanguageConfig::getMsg(1092));
//
// and a toast appears in the middle of the screen, rises a little and goes
// by itself (see SkinMessage). The interface root picks the form once, when
// the public interface skin has loaded:
//
//     Message::init(uiLayer->topLayer(), "asset.ui.TxtTips");  // framed, stacking toasts
//     Message::init(layer);                                      // one plain text toast
//
// Framed toasts are reused: one that has left waits in the pool for the next
// show, so a burst of messages makes its skins once. The pool keeps them for
// the run; it never holds more than were on screen at once.
//
// Texts are the runtime's HTML subset; a caller joins messages and outside
// texts with StringUtil::compose, which escapes the outside ones.
class Message {
public:
    // An empty class name selects the plain toast.
    static void init(const std::shared_ptr<rt::DisplayObjectContainer>& parent,
                     std::string_view skinClass = "");
    // Nothing before init, or once the parent layer is gone.
    static void show(std::string_view text);

    // The framed toasts on screen, oldest first.
    static const SkinMessage::List& stageList() { return stageList_; }
    static size_t poolSize() { return pool_.size(); }
    static const std::shared_ptr<TxtMessage>& txtMessage() { return txtMessage_; }
    // Forgets the mode, the toasts and the hub registration; for tests.
    static void reset();

private:
    static void onDispose(const rt::Value& payload);

    static inline std::string skinClass_;
    static inline std::weak_ptr<rt::DisplayObjectContainer> parent_;
    static inline std::shared_ptr<TxtMessage> txtMessage_;
    static inline std::vector<std::shared_ptr<SkinMessage>> pool_;
    static inline SkinMessage::List stageList_;
};
