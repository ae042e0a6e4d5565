#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/data/table/tableVO/SignInTableVO.h"
#include "runtime/value/Value.h"

// The cumulative sign-in list, year -> month -> rows by ascending count. The
// server pushes it whole whenever it likes; it counts as loaded at once.
class SignInTable {
public:
    using Rows = std::vector<std::shared_ptr<SignInTableVO>>;

    static inline std::map<int, std::map<int, Rows>> data;

    static void init();
    // The month's rows, or null (logged) when the list has none.
    static const Rows* getList(int year, int month);
    static int soft(const SignInTableVO& a, const SignInTableVO& b);

private:
    static void onPush(const rt::Value& rows);
};
