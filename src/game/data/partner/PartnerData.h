#pragma once

#include <functional>

#include "runtime/value/Value.h"

// stand-in: subsystem 12 (partners)
// The partner model, as far as the choice events use it.
class PartnerData {
public:
    // Asks for partner choice id (1 to 3); callBack gets the server id of
    // the partner gained. The request comes with the partner codec.
    static void chooseMyPartner(int /*id*/, std::function<void(const rt::Value&)> /*callBack*/) {}
};
