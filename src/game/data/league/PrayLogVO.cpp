#include "game/data/league/PrayLogVO.h"

#include "game/LanguageConfig.h"

namespace {

constexpr int GRADES = 3;
constexpr int NAME_MSG[2][GRADES] = {{265, 266, 267}, {268, 269, 270}};
constexpr int32_t ICON[2][GRADES] = {{692004, 692005, 692006}, {692001, 692002, 692003}};

bool known(int kind, int grade) {
    return (kind == 1 || kind == 2) && grade >= 0 && grade < GRADES;
}

}  // namespace

std::shared_ptr<PrayLogVO> PrayLogVO::serverDataToVO(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 3) return nullptr;
    for (size_t i = 0; i < 3; ++i) {
        if (!arr[i].isNumber()) return nullptr;
    }
    auto vo = std::make_shared<PrayLogVO>();
    vo->userId = arr[0].toInt();
    vo->rmb = arr[1].toInt();
    vo->time = arr[2].toInt();
    return vo;
}

std::string PrayLogVO::getTypeByTypeName(int kind, int grade) {
    return known(kind, grade) ? LanguageConfig::getMsg(NAME_MSG[kind - 1][grade]) : std::string();
}

int32_t PrayLogVO::getTypeByTypeIcon(int kind, int grade) {
    return known(kind, grade) ? ICON[kind - 1][grade] : 0;
}
