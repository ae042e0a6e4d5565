// The guide's locators on any locator element a guide script can hold: an
// anchor never fails and reads as a whole number, a bag locator finds only
// goods of its kind in the bag, and a position by numbers is always found.
//
// Input: an XML element such as <Click item="7,5001" x="10" gx="w2"/>.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/data/player/BagData.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ui/taskEvent/GuideLocator.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::shared_ptr<rt::Sprite> screen = [] {
        rt::setLogSink([](std::string_view, std::string_view) {});
        auto root = std::make_shared<rt::Sprite>();
        auto icon = std::make_shared<rt::Sprite>();
        icon->setName("icon_3");
        root->addChild(icon);
        GuideLocator::searchRoot = root.get();
        auto item = std::make_shared<ItemVO>();
        item->tableId = 5001;
        BagData::data.assign(20, nullptr);
        BagData::data[3] = item;
        return root;
    }();
    (void)screen;
    auto doc = rt::Xml::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc) return 0;
    const rt::XmlNode element = doc.value().root();
    (void)GuideLocator::gToInt(element.attr("gx"));
    (void)GuideLocator::gToInt(element.attr("gy"));
    (void)GuideLocator::getBtnXY(element.attr("mainBarBtn"), element.hasAttr("hand"));
    const auto found = GuideLocator::getXY(element);
    const bool goods = element.hasAttr("item") || element.hasAttr("equ") || element.hasAttr("mateEqu");
    const bool named = element.hasAttr("tips") || !element.attr("goHome").empty();
    if (!goods && !named && !found) __builtin_trap();
    // The one good in the bag is an item, in a normal cell.
    if (found && goods && found->istemp) __builtin_trap();
    return 0;
}
