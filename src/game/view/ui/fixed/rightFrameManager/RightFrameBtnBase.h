#pragma once

#include <memory>
#include <string_view>

#include "engine/event/QvEventDispatcher.h"
#include "runtime/display/DisplayObjectContainer.h"

// A notice button: the face (a skin made by its notice source) and a "click"
// the notice panel sends when the button is tapped there. The source makes
// each of its buttons once and keeps it for the process; raising and
// lowering it again reuse the same object.
//
//     btn = std::make_shared<RightFrameBtnBase>(classes.create<rt::Sprite>("asset.ui.fixed.MailBtn"));
//     btn->addEventListener(RightFrameBtnBase::CLICK, rt::listener(this, &Mail::onClick));
//     EventManager::dispatchEvent(RightFrameManager::ADD_TO_RIGHT_FRAME_EVENT, btn);
//
// The skin's children take no taps, so a tap anywhere on the face reports
// the face itself.
class RightFrameBtnBase : public QvEventDispatcher {
public:
    static constexpr std::string_view CLICK = "click";

    explicit RightFrameBtnBase(std::shared_ptr<rt::DisplayObjectContainer> skin);

    void click();

    std::shared_ptr<rt::DisplayObjectContainer> skin;
};
