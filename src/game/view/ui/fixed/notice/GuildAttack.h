#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// The guild war has begun: a tap lowers it and asks to enter the war.
class GuildAttack {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> btn;

private:
    static void onStart(const rt::Value&);
    static void onOver(const rt::Value&);
    static void onClick(const rt::Value&);
};
