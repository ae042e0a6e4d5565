#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

class GodAnimal;

// The guardian animals of both guilds in the guild war: eight animal views,
// two sides of four, given the attackers' animals first, then the
// defenders'. Outside the guild-war scene all eight are hidden.
class GodManager {
public:
    static constexpr int NUM = 8;

    static inline std::array<std::shared_ptr<GodAnimal>, NUM> animals;

    static void init();
    static void start();
    static void stop();
    static void updateAll(const rt::Value& = rt::Value::null());
};
