#pragma once

#include <memory>
#include <string>

#include "game/data/vo/EquVO.h"
#include "runtime/value/Object.h"

class ITableRow;

// One reward: a property or currency, a piece of equipment, an item, a
// partner or a piece of partner equipment, with the display data of its
// table row resolved once, when it is made. Messages carry a prize as
// [module, id, number]; static tables write module, id, number, rate and
// sect, and their readers pass all five.
//
//     auto prize = std::make_shared<PrizeVO>(arr[0].toInt(), arr[1].toInt(), arr[2].toInt());
//
// A prize whose row the table lacks (or of a module that does not exist)
// shows nothing rather than failing: icon 0, empty name and description,
// quality 0 and no row.
class PrizeVO : public rt::Object {
public:
    PrizeVO(int moduleId, int id, int num, int rate = 10000, int gangId = 0);

    // 1 property or currency, 2 equipment, 3 item, 4 partner, 5 partner
    // equipment.
    int moduleId = 0;
    // A property id for module 1, else the row id in the module's table.
    int id = 0;
    int num = 0;
    int icon = 0;
    std::string name;
    std::string desc;
    // 1 to 6: the colour of the name and the icon frame.
    int quality = 0;
    // The sect the reward is for; 0 for every sect.
    int gangId = 0;
    // Chance in ten-thousandths; 10000 is always.
    int rate = 10000;
    // The equipment, item or partner row behind the reward; none for
    // properties and partner equipment.
    std::shared_ptr<ITableRow> tableVO;

    // For a prize with an equipment row, a new piece for the item tips with
    // the prize's id and quality and the row's base attributes; else null.
    static std::shared_ptr<EquVO> prizeTableVOToVO(const PrizeVO& prize);

private:
    void resolveAttr();
    void resolveEqu();
    void resolveItem();
    void resolvePartner();
    void resolveMateEqu();
};
