#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// The quiz: raised while the quiz is open; a tap lowers it and goes to the
// activity keeper.
class Answer {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> btn;

private:
    static void onUpdate(const rt::Value& open);
    static void onClick(const rt::Value&);
};
