#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class EventDispatcher;

// An event of the display tree, the runtime's Event. A dispatcher sets target,
// currentTarget and eventPhase while the event travels: from the stage down to
// the target's parent (capture), at the target, and back up (bubble, only
// when bubbles()). Handlers read the payload of the subclasses through as<>():
//
//     void Bag::onDown(rt::Event& e) {
//         if (auto* m = e.as<rt::MouseEvent>()) press(m->stageX, m->stageY);
//     }
//
// target and currentTarget are plain pointers, valid while the event is being
// dispatched; a handler that keeps the target takes a shared_ptr of it.
class Event {
public:
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view IO_ERROR = "ioError";

    static constexpr uint32_t CAPTURING_PHASE = 1;
    static constexpr uint32_t AT_TARGET = 2;
    static constexpr uint32_t BUBBLING_PHASE = 3;

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    // A fresh copy of the event (same type and payload, not yet dispatched);
    // re-dispatching an event that is still travelling sends a clone.
    virtual std::unique_ptr<Event> clone() const { return cloneAs(*this); }

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    uint32_t eventPhase() const { return phase_; }

    // No further node hears the event; the listeners of the current node still do.
    void stopPropagation() { stopped_ = true; }
    // Not even the remaining listeners of the current node hear it.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }

    template <typename T>
    T* as() {
        return dynamic_cast<T*>(this);
    }
    template <typename T>
    const T* as() const {
        return dynamic_cast<const T*>(this);
    }

protected:
    // A copy of a subclass event that keeps type and payload and forgets where
    // the original travelled.
    template <typename T>
    static std::unique_ptr<Event> cloneAs(const T& event) {
        std::unique_ptr<Event> copy = std::make_unique<T>(event);
        copy->target_ = copy->currentTarget_ = nullptr;
        copy->phase_ = 0;
        copy->stopped_ = copy->stoppedNow_ = copy->prevented_ = copy->dispatching_ = false;
        return copy;
    }

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    uint32_t phase_ = 0;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
    bool dispatching_ = false;
};

}  // namespace rt
