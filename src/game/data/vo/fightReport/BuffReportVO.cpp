/*
 * Turns one server buff record into a BuffReportVO, checking all seven elements first and creating
 * the object only once they hold.
 */
#include "game/data/vo/fightReport/BuffReportVO.h"

#include "game/data/vo/fightReport/ReportRead.h"

std::shared_ptr<BuffReportVO> BuffReportVO::serverDataToVO(const rt::Value& arr) {
    using namespace reportRead;
    if (!isArrayOf(arr, 7) || !arr[0].isInt() || !isTeam(arr[1]) || !isSeat(arr[2])) return nullptr;
    // Elements 3 to 6 need only be numbers, while type and seat had to be integers.
    for (size_t i = 3; i < 7; ++i) {
        if (!arr[i].isNumber()) return nullptr;
    }
    auto vo = std::make_shared<BuffReportVO>();
    vo->type = arr[0].toInt();
    vo->team = std::string(arr[1].stringView());
    vo->seat = arr[2].toInt();
    vo->buffTableId = arr[3].toInt();
    vo->num = arr[4].toInt();
    vo->times = arr[5].toInt();
    vo->layer = arr[6].toInt();
    return vo;
}
