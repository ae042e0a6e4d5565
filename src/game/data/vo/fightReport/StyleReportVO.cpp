/*
 * Reads one move in the server's order: buffs before, style pair, targets, buffs after. The outer
 * shape is checked before the object exists; nested records are checked by their own readers, and
 * one bad record there makes the whole move null.
 */
#include "game/data/vo/fightReport/StyleReportVO.h"

#include "game/data/vo/fightReport/BuffReportList.h"
#include "game/data/vo/fightReport/ReportRead.h"

std::shared_ptr<StyleReportVO> StyleReportVO::serverDataToVO(const rt::Value& arr) {
    using namespace reportRead;
    if (!isArrayOf(arr, 4)) return nullptr;
    const rt::Value& style = arr[1];
    const rt::Value& sufferers = arr[2];
    if (!isArrayOf(style, 2) || !style[0].isNumber() || !style[1].isNumber() || !isList(sufferers)) {
        return nullptr;
    }
    auto vo = std::make_shared<StyleReportVO>();
    if (!readBuffList(arr[0], vo->agoBuff)) return nullptr;
    vo->styleId = style[0].toInt();
    vo->styleLv = style[1].toInt();
    for (size_t i = 0; i < sufferers.size(); ++i) {
        auto sufferer = SuffererReportVO::serverDataToVO(sufferers[i]);
        if (!sufferer) return nullptr;
        // Keeps the server's order, because the main target is known only by its place at the
        // front.
        vo->byAttList.push_back(std::move(sufferer));
    }
    if (!readBuffList(arr[3], vo->afterBuff)) return nullptr;
    return vo;
}
