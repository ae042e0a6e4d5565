#pragma once

#include <string>

#include "runtime/native/Extension.h"

// Base of the local native extensions (the channel SDK, the analytics
// service, the makers' helper) on a desktop, where none of the real ones
// exists. Like a native side, a local extension answers through statuses
// that arrive on a later turn of the loop, never inside call().
class LocalExtension : public rt::native::Extension {
protected:
    // Raises the status on the loop's next turn; nothing arrives once this
    // extension is gone.
    void raise(std::string code, std::string level);
};
