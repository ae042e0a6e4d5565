#pragma once

#include <array>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class EquVO;
class ItemIcon;
class ItemVO;

namespace smithy {

// One gem socket of the inlay tab, over a skin part "slotMc" + number whose
// frames show its state: 1 closed (above the piece's socket count, or no
// piece), 2 can be opened, 3 open (empty or holding a gem, whose icon it
// shows as "item_skin_name" + number).
class Slot : public rt::Object {
public:
    static constexpr std::string_view SLOT_NAME = "slotMc";
    static constexpr int CLOSE = 1;
    static constexpr int ENABLE_OPEN = 2;
    static constexpr int OPEN = 3;
    // Silver to open sockets 1 to 5 until the server's price table (rows 28
    // to 32) names its own.
    static constexpr std::array<int, 5> OPEN_SOCKET_MONEY{270, 1750, 5600, 13500, 24600};
    static constexpr int FIRST_PRICE_ROW = 28;
    // The price of opening socket n (1 to 5): the price table's row, else
    // the default.
    static int openSocketMoney(int n);
    // The equipment level whose pieces carry socket n, for the hint on a
    // closed socket; weapons have their own.
    static constexpr std::array<int, 6> OPEN_SOCKET{0, 1, 20, 40, 60, 80};
    static constexpr std::array<int, 6> OPEN_SOCKET_2{0, 1, 15, 40, 60, 80};

    explicit Slot(std::shared_ptr<rt::MovieClip> skin);

    void update(const EquVO& equVO);
    void clear();

    int number = 0;
    int state = CLOSE;
    std::shared_ptr<ItemIcon> itemIcon;
    // The gem shown, a display record; null for none.
    std::shared_ptr<ItemVO> gem;
    std::shared_ptr<rt::MovieClip> skin;
};

}  // namespace smithy
