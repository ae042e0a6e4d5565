#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// A frame or popup class as a value: what "ui_active_open" carries and what
// PopupLayer::show takes. There is one object per C++ class, so identity
// compares classes, and it knows how to construct an instance for a parent:
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<BagFrame>());
//     PopupLayer::show(FrameClass::of<HelpFrame>());
//
// T needs a constructor taking the parent container.
class FrameClass : public rt::Object {
public:
    using Parent = std::shared_ptr<rt::DisplayObjectContainer>;
    using Factory = std::function<std::shared_ptr<IChildFrame>(const Parent&)>;

    FrameClass(std::string name, Factory factory) : name(std::move(name)), factory_(std::move(factory)) {}

    template <typename T>
    static const std::shared_ptr<FrameClass>& of() {
        static const std::shared_ptr<FrameClass> cls = std::make_shared<FrameClass>(
            typeid(T).name(), [](const Parent& parent) { return std::make_shared<T>(parent); });
        return cls;
    }

    // The class of a screen that a root holds and shows itself (the world
    // map of the UI root): a value to compare and route by, which the frame
    // host never constructs.
    template <typename T>
    static const std::shared_ptr<FrameClass>& held() {
        static const std::shared_ptr<FrameClass> cls =
            std::make_shared<FrameClass>(typeid(T).name(), [](const Parent&) { return nullptr; });
        return cls;
    }

    std::shared_ptr<IChildFrame> create(const Parent& parent) const { return factory_(parent); }

    const std::string name;

private:
    Factory factory_;
};
