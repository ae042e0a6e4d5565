#include "game/data/vo/CornucopiaVO.h"

#include <algorithm>
#include <string>

#include "game/data/table/TableRows.h"

std::shared_ptr<CornucopiaVO> CornucopiaVO::serverDataToVO(const rt::Value& arr,
                                                           std::shared_ptr<CornucopiaVO> vo) {
    if (!TableRows::numbersAt(arr, {0, 1, 3}) || !arr[2].isArray()) return nullptr;
    std::vector<int> times;
    for (size_t i = 0; i < arr[2].size(); ++i) {
        if (!arr[2][i].isNumber()) return nullptr;
        times.push_back(arr[2][i].toInt());
    }
    // The server's lists sort as text; times of one digit count sort so in
    // time order, and a strict order on the texts keeps that.
    std::stable_sort(times.begin(), times.end(),
                     [](int a, int b) { return std::to_string(a) < std::to_string(b); });
    if (!vo) vo = std::make_shared<CornucopiaVO>();
    vo->currentCard = arr[0].toInt();
    vo->startTime = arr[1].toInt();
    vo->getTimeList = std::move(times);
    vo->cardMoney = arr[3].toInt();
    return vo;
}
