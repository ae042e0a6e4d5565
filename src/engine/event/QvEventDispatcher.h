#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "runtime/loop/Listener.h"

// The per-object dispatcher that objects with events of their own inherit
// (gesture recognisers, GPU sprites, lists, downloads). Callbacks take one
// payload; their order within a type is not defined.
//
// Subclasses override addEventListener/removeEventListener to switch work on
// and off while somebody listens, always passing the call on to this base.
class QvEventDispatcher : public rt::Object {
public:
    virtual ~QvEventDispatcher() = default;

    virtual void addEventListener(std::string_view type, const rt::Callback& callback);
    virtual void removeEventListener(std::string_view type, const rt::Callback& callback);
    virtual void dispatchEvent(std::string_view type, const rt::Value& payload = rt::Value::null());
    // Drops every registration. Inside a dispatch it takes effect from the
    // next dispatch on: the running one still reaches the callbacks it has not
    // come to yet.
    virtual void dispose();

    bool hasListeners(std::string_view type) const;

private:
    using Set = std::unordered_set<rt::Callback>;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<Set>, Hash, std::equal_to<>> eventList_;
};
