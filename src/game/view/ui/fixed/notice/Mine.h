#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// The mines' prize: raised while the mines hold silver for the player. A
// tap, or the mines saying it is gone while the notice is up, claims it
// behind the busy indicator and toasts the amount; the panel stays open.
class Mine {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> btn;
    static constexpr int SILVER_MSG = 274;

private:
    static void onPrize(const rt::Value& waiting);
    static void claim();
    static void onClick(const rt::Value&);
};
