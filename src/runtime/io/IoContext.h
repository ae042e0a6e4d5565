#pragma once

// A standard header first: Asio decides how it allocates from libstdc++'s
// configuration macros, and a translation unit that included <asio.hpp>
// before any standard header would decide differently from the others and
// free with the wrong function.
#include <cstddef>

#include <asio.hpp>

namespace rt {

// The one Asio context of the process, turned by the run loop.
//
// Sockets and the scripted server start their asynchronous operations on
// get(); nothing calls run(), so no handler ever blocks the loop. attach()
// makes sure the loop polls the context: every operation calls it when it
// starts, which also re-registers the context after a test's loop reset.
// Only runtime sources include this header; it brings in Asio.
class IoContext {
public:
    static asio::io_context& get();
    // Makes sure the loop polls the context; cheap and safe from anywhere.
    static void attach();
    // Runs the handlers that are ready, without blocking; true when any ran.
    // A nested call from inside a handler does nothing.
    static bool poll();
};

}  // namespace rt
