#pragma once

#include <memory>

#include "game/data/vo/HotelRoleVO.h"
#include "runtime/value/Object.h"

// A seat as the inn's pieces hand it to each other on the hub: the seat's
// object of the inn model, its number 1 to 6, and for a stove's tooltip the
// stage position (in UI-layer units) it opens at.
class DataInfo : public rt::Object {
public:
    void setup(std::shared_ptr<HotelRoleVO> vo, int seatNumber, double x = 0, double y = 0) {
        hotelRoleVO = std::move(vo);
        seat = seatNumber;
        tipsX = x;
        tipsY = y;
    }

    std::shared_ptr<HotelRoleVO> hotelRoleVO;
    int seat = 0;
    double tipsX = 0;
    double tipsY = 0;
};
