/*
 * Turns a script element into the point where the guide puts its click area or hand. getXY() goes
 * by the first kind of target it finds: goods in the bag, a named part, the go-home button, or
 * else a plain position with stage anchors; the element's x and y are added in each case. An empty
 * result means the target is not there. Looking up goods also tidies the bag and renames the click
 * filter.
 */
#include "game/view/ui/taskEvent/GuideLocator.h"

#include <string>
#include <vector>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/touch/Touch3d.h"
#include "game/data/player/BagData.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/fixed/notice/GoHome.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Conversions.h"

namespace {

enum Kind { ITEM, EQU, MATE_EQU };

// The good's table id when it is of the locator's kind, else 0.
int tableIdOf(const std::shared_ptr<GoodsVO>& goods, int kind) {
    // Goods of another class give 0, which never matches because idsOf() leaves out zeros. Kinds
    // other than ITEM and EQU are read as MATE_EQU.
    switch (kind) {
        case ITEM: {
            auto item = std::dynamic_pointer_cast<ItemVO>(goods);
            return item ? item->tableId : 0;
        }
        case EQU: {
            auto equ = std::dynamic_pointer_cast<EquVO>(goods);
            return equ ? equ->tableId : 0;
        }
        default: {
            auto mate = std::dynamic_pointer_cast<MateEquVO>(goods);
            return mate ? mate->tableId : 0;
        }
    }
}

std::vector<int> idsOf(std::string_view text) {
    std::vector<int> ids;
    size_t from = 0;
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        // The last id has no comma after it, so the end of the text stands in. For "5,7" the
        // second round reads 7 and sets `from` to 4, past the size of 3, which ends the loop.
        if (comma == std::string_view::npos) comma = text.size();
        const int id = rt::Value(rt::stringToNumber(text.substr(from, comma - from))).toInt();
        if (id != 0) ids.push_back(id);
        from = comma + 1;
    }
    return ids;
}

rt::DisplayObject* search(rt::DisplayObject* at, std::string_view name) {
    // A hidden object rules out its whole branch, so a guide does not point at something on a
    // closed screen.
    if (!at || !at->visible()) return nullptr;
    if (at->name() == name) return at;
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(at);
    if (!container) return nullptr;
    // Depth first in child order: when several visible parts share a name, the first one met wins.
    for (int i = 0; i < container->numChildren(); ++i) {
        if (auto* found = search(container->getChildAt(i).get(), name)) return found;
    }
    return nullptr;
}

void replaceFirst(std::string& text, std::string_view what, int by) {
    const size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), std::to_string(by));
}

}  // namespace

const rt::DisplayObject* GuideLocator::space() {
    // The container the guide adds its skin to, so points measured in it suit the guide's own
    // drawing.
    return TaskEventMain::SPR.get();
}

rt::DisplayObject* GuideLocator::findPart(std::string_view name) {
    // searchRoot, when set, narrows the search; otherwise the whole UI layer is looked through.
    rt::DisplayObject* root = searchRoot ? searchRoot : UiLayer::instance.get();
    return search(root, name);
}

std::optional<rt::Point> GuideLocator::topLeft(std::string_view name) {
    const rt::DisplayObject* part = findPart(name);
    if (!part) return std::nullopt;
    // The corner of the drawn box, which need not be the part's own origin.
    const auto box = part->getBounds(space());
    return rt::Point{box.x, box.y};
}

// The main bar answers from its layout, not from the screen: its buttons
// are off the skin while the fan is closed, and a guide points at a button
// that is still flying to its slot.
std::optional<rt::Point> GuideLocator::getBtnXY(std::string_view name, bool isHand) {
    auto bar = MainBar::instance.lock();
    if (!bar) return std::nullopt;
    return bar->getBtnXY(name, isHand);
}

int GuideLocator::gToInt(std::string_view text) {
    std::string anchor(text);
    // The halves must go before the plain letters: on a stage 960 wide "w2" becomes "480", but
    // with "w" replaced first it would turn into "9602".
    replaceFirst(anchor, "w2", StageManager::width >> 1);
    replaceFirst(anchor, "h2", StageManager::height >> 1);
    replaceFirst(anchor, "w", StageManager::width);
    replaceFirst(anchor, "h", StageManager::height);
    return rt::Value(rt::stringToNumber(anchor)).toInt();
}

std::optional<GuideLocator::Found> GuideLocator::findGoods(std::string_view text, int kind) {
    // Done before the scan, because the cell number found below decides both the point and the
    // icon name.
    BagData::tidy();
    // The order of the ids is the order of preference: an id listed first wins even if a later one
    // lies in an earlier cell.
    for (int id : idsOf(text)) {
        for (size_t cell = 0; cell < BagData::data.size(); ++cell) {
            const auto& goods = BagData::data[cell];
            if (!goods || tableIdOf(goods, kind) != id) continue;
            // Icons are numbered within a page: were GOODS_PAGE 20, cell 23 would be "icon_3".
            const std::string icon = "icon_" + std::to_string(cell % GOODS_PAGE);
            // Replaces the filter the step has set, so that the tap on the goods just found is the
            // one that counts.
            Touch::onlyClick = icon;
            Touch3d::onlyClick = icon;
            // The bag grid's icon of that cell on its page; an open bag
            // window turns to that page.
            return Found{ItemFrame::dataIndexToXY(static_cast<int>(cell)),
                         goods->state == GoodsVO::TEMPORARY};
        }
    }
    return std::nullopt;
}

std::optional<GuideLocator::Found> GuideLocator::getXY(const rt::XmlNode& element) {
    const rt::Point offset{rt::stringToNumber(element.attr("x")), rt::stringToNumber(element.attr("y"))};
    // An empty result passes through unchanged, so a missing target is not turned into a point
    // made of the offset alone.
    auto shifted = [&](std::optional<Found> found) -> std::optional<Found> {
        if (!found) return std::nullopt;
        found->point.x += offset.x;
        found->point.y += offset.y;
        return found;
    };
    if (element.hasAttr("item")) return shifted(findGoods(element.attr("item"), ITEM));
    if (element.hasAttr("equ")) return shifted(findGoods(element.attr("equ"), EQU));
    if (element.hasAttr("mateEqu")) return shifted(findGoods(element.attr("mateEqu"), MATE_EQU));
    if (element.hasAttr("tips")) {
        auto point = topLeft(element.attr("tips"));
        return point ? shifted(Found{*point}) : std::nullopt;
    }
    if (!element.attr("goHome").empty()) {
        auto point = GoHome::getBtnPoint();
        return point ? shifted(Found{*point}) : std::nullopt;
    }
    // The one case that cannot fail: x="-20" with gx="w" on a stage 960 wide gives 940.
    return Found{{offset.x + gToInt(element.attr("gx")), offset.y + gToInt(element.attr("gy"))}};
}
