#pragma once

#include <string>

// The toast of a control whose function is not open yet: "完成 <task> 任务后开启",
// naming the task whose completion opens the function. Every gated control
// shows the same words, so they are put together here only.
//
// A function that no task row opens leaves the name blank: the player still
// learns that a task opens it, and the words need no other message.
class FunLockToast {
public:
    static constexpr int MSG_FINISH = 1248;
    static constexpr int MSG_OPENS_AFTER = 1252;

    static std::string text(int funId);
    static void show(int funId);
};
