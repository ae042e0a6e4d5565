#include "game/view/fight/Fight3D.h"

#include "game/data/map/RegData.h"

const std::map<int, int>& Fight3D::wildBg() {
    static const std::map<int, int> table = {{0, 2}, {1, 9}, {2, 21}, {3, 10}, {4, 18}, {5, 2}, {6, 24}};
    return table;
}

int Fight3D::getBg(int bg) {
    if (bg != 0) return bg;
    auto reg = RegData::getCurrentReg();
    const int gangId = reg && reg->baseRoleVO ? reg->baseRoleVO->gangId : 0;
    auto found = wildBg().find(gangId);
    // A sect without a background of its own fights on the first one's.
    return found != wildBg().end() ? found->second : wildBg().at(0);
}
