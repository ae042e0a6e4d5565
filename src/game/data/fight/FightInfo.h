#pragma once

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// stand-in: subsystem 8 (fights)
// A prepared fight: its start record and round reports as they were read.
class FightInfo : public rt::Object {
public:
    int fightId = 0;
    rt::Value data;
};
