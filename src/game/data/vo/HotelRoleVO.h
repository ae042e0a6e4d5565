#pragma once

#include <memory>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One inn seat: its guest (0 empty), the dish ordered, and the seat's state
// (0 waiting to order, 1 the dish on a stove, anything else no bubble and no
// stove) with the server second its cooking started. The model keeps one
// object per seat for the whole process and refills it, so screens holding
// it see the new values.
class HotelRoleVO : public rt::Object {
public:
    int roleTableId = 0;
    int foodTableId = 0;
    int state = 0;
    int time = 0;

    static bool isServerForm(const rt::Value& arr);
    // [roleTableId, foodTableId, state, time] into vo, or a new seat; null
    // when the array is not of that form.
    static std::shared_ptr<HotelRoleVO> serverDataToVO(const rt::Value& arr,
                                                       std::shared_ptr<HotelRoleVO> vo = nullptr);
};
