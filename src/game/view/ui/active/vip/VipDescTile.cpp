/*
 * Draws one row of up to two privileges and builds the text templates for them. DESC_STR joins the
 * language messages into one line per privilege, which VipDescFrame fills with values and sends
 * back as ready markup. update attaches the skin and passes each half of the item to showHalf;
 * clear detaches the skin again, so a recycled tile comes back with its next update.
 */
#include "game/view/ui/active/vip/VipDescTile.h"

#include "game/LanguageConfig.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/vip/VipPrivilege.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

const std::map<std::string, std::string, std::less<>>& VipDescTile::DESC_STR() {
    // Built at the first call and kept for the program's run, so messages loaded or changed after
    // that do not reach it.
    static const auto table = [] {
        std::map<std::string, std::string, std::less<>> out;
        for (const VipPrivilege& p : VipPrivilege::all()) {
            std::string line = LanguageConfig::getMsg(p.before);
            // A FLAG privilege has no value to show, so its line gets no placeholder.
            if (p.shown != VipPrivilege::Shown::FLAG) line += "{0}";
            if (p.after) line += LanguageConfig::getMsg(p.after);
            // emplace keeps the first line if a field name occurs twice.
            out.emplace(std::string(p.field), std::move(line));
        }
        return out;
    }();
    return table;
}

void VipDescTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                        const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    BaseUiTile::setup(tileSkin, list);
    if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin))
        holder->setMouseChildren(false);
    skin->setCacheAsBitmap(true);
}

void VipDescTile::update(const rt::Value& item) {
    item_ = item;
    // clear takes the skin off the list, so a reused tile must be added again before it can be
    // seen.
    if (parent && skin && !skin->parent()) parent->addChild(skin);
    for (int half = 0; half < 2; ++half) showHalf(half, item[half]);
}

void VipDescTile::showHalf(int half, const rt::Value& item) {
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!holder) return;
    auto icon = holder->getChild<rt::MovieClip>("imgMc_" + std::to_string(half));
    auto txt = holder->getChild<rt::TextField>("txt_" + std::to_string(half));
    const bool has = item.isObject();
    if (icon) {
        icon->setVisible(has);
        // Movie clip frames count from 1, so the privilege at place 0 uses frame 1.
        if (has) icon->gotoAndStop(item["idx"].toInt() + 1);
    }
    if (txt) {
        txt->setHtmlText(has ? item["info"].toString() : std::string());
        UiConfig::setTextFont(*txt);
    }
}

void VipDescTile::clear() {
    item_ = rt::Value::null();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}
