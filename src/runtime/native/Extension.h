#pragma once

#include <string_view>
#include <vector>

#include "runtime/loop/Listener.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace rt::native {

// A status from the native side: a code and a level, both texts (the level
// is often a JSON object in text form).
using StatusListener = Listener<std::string_view, std::string_view>;

// The bridge to one native extension context: named calls with arguments, and
// status events the native side raises whenever it likes. The channel SDK,
// the analytics service and the helper each sit behind one; their adapters
// talk only to this interface, so tests put a RecordingExtension in place.
//
// Statuses are delivered on the loop, never from inside call(), in the order
// they were raised, to the listeners in the order they were added.
class Extension : public Object {
public:
    ~Extension() override = default;

    // Calls the native function `name`; what it returns, or undefined.
    virtual Value call(std::string_view name, const std::vector<Value>& args) = 0;

    // False, and nothing added, when the same listener is already there.
    bool addStatusListener(StatusListener listener);
    void removeStatusListener(const StatusListener& listener);
    bool hasStatusListeners() const { return !listeners_.empty(); }

protected:
    // Calls every listener registered when the dispatch starts and still
    // registered when its turn comes; one added meanwhile hears the next
    // status. Listeners whose object is gone are dropped.
    void dispatchStatus(std::string_view code, std::string_view level);

private:
    bool registered(const StatusListener& listener) const;

    std::vector<StatusListener> listeners_;
};

}  // namespace rt::native
