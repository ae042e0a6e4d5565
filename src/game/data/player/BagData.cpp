#include "game/data/player/BagData.h"

#include <algorithm>

#include "engine/event/EventManager.h"

namespace {

bool place(std::vector<std::shared_ptr<GoodsVO>>& cells, const std::shared_ptr<GoodsVO>& piece, int cell) {
    if (cell >= 0 && static_cast<size_t>(cell) < cells.size() && !cells[cell]) {
        cells[cell] = piece;
        return true;
    }
    auto free = std::find(cells.begin(), cells.end(), nullptr);
    if (free == cells.end()) return false;
    *free = piece;
    return true;
}

void clear(std::vector<std::shared_ptr<GoodsVO>>& cells, const std::shared_ptr<GoodsVO>& goods) {
    auto found = std::find(cells.begin(), cells.end(), goods);
    if (found != cells.end()) *found = nullptr;
}

}  // namespace

bool BagData::inBagEqu(const std::shared_ptr<GoodsVO>& piece, int cell) {
    if (!piece) return false;
    if (static_cast<int>(data.size()) < maxNum) data.resize(maxNum);
    const bool placed =
        piece->state == GoodsVO::TEMPORARY ? place(tempData, piece, -1) : place(data, piece, cell);
    if (placed) EventManager::dispatchEvent(UPDATE, false);
    return placed;
}

void BagData::replaceVO(const std::shared_ptr<GoodsVO>& piece, const std::shared_ptr<GoodsVO>& other) {
    auto found = std::find(data.begin(), data.end(), piece);
    if (found != data.end() && piece) *found = other;
}

void BagData::setNullNum(const std::shared_ptr<GoodsVO>& goods) {
    if (goods) clear(data, goods);
}

void BagData::setFalseNum(const std::shared_ptr<GoodsVO>& goods) {
    if (goods) clear(tempData, goods);
}

bool BagData::holds(const std::shared_ptr<GoodsVO>& goods) {
    return goods && (std::find(data.begin(), data.end(), goods) != data.end() ||
                     std::find(tempData.begin(), tempData.end(), goods) != tempData.end());
}
