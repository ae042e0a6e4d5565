#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// The inn's notices: a dish is ready to serve ("DishBtn"), and a guest
// call is free again 7200 seconds after the last one, while a seat is open
// ("HotelRoleBtn"). Both lead to the inn and stay until the inn says so.
class Hotel {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> btn;
    static inline std::shared_ptr<NoticeBtn> addRoleBtn;
    static inline bool isAddRoleTime = false;

private:
    static void onCanDish(const rt::Value& canDish);
    static void update(const rt::Value& = rt::Value());
    static void roleTimeOver();
    static void onClick(const rt::Value&);
};
