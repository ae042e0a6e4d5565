#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/fightReport/BuffReportVO.h"
#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One move of an action. The server form is
//     [agoBuffs, [styleId, styleLv], sufferers, afterBuffs]
// The pair picks the move's animation through the style table.
class StyleReportVO : public rt::Object {
public:
    std::vector<std::shared_ptr<BuffReportVO>> agoBuff;
    int styleId = 0;
    int styleLv = 0;
    // The targets; the first is the main one.
    std::vector<std::shared_ptr<SuffererReportVO>> byAttList;
    std::vector<std::shared_ptr<BuffReportVO>> afterBuff;

    // Null when the record or anything in it is malformed.
    static std::shared_ptr<StyleReportVO> serverDataToVO(const rt::Value& arr);
};
