#pragma once

#include <memory>

#include "game/data/table/tableVO/FarmerTableVO.h"
#include "runtime/display/DisplayFwd.h"

// One hire offer of the hiring popup ("roleMc1" to "roleMc3"): a fixed name
// and hours of work, priced in silver by the own farmer's row.
class FarmerFrame {
public:
    static constexpr int NAME_MSG[] = {0, 739, 740, 741};
    static constexpr int HOURS[] = {0, 24, 72, 168};
    static constexpr int WORK_TIME_MSG = 742;
    static constexpr int HOUR_MSG = 743;
    static constexpr int AT_CAP_MSG = 744;
    static constexpr int HIRED_MSG = 745;
    static constexpr int NO_SILVER_MSG = 99997;

    FarmerFrame(std::shared_ptr<rt::DisplayObjectContainer> skin, int index);

    void update(std::shared_ptr<FarmerTableVO> row);
    void clear();
    // The hire button: refused at the cap or short of silver, else sent.
    void hire();
    int price() const;

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<FarmerTableVO> row_;
    int index_;
};
