/*
 * Fills one list row from a source entry. The entry's "type" and "id" find the dungeon row that
 * gives the name and lock state, while the picture comes later by an icon event. pictureId_ holds
 * the picture last asked for, and waiting_ the event still listened to, empty when there is none;
 * the two let a tile be reused for another entry without mixing up their pictures.
 */
#include "game/view/ui/popup/bag/SourcePieceTile.h"

#include "engine/event/EventManager.h"
#include "engine/ui/TouchBtn.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/table/InstanceTable.h"
#include "game/data/table/tableVO/InstanceTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int SOURCE_MSG = 1183;

// The dungeon row of an entry, or null when its id and mode name none.
const InstanceTableVO* rowOf(const rt::Value& entry) {
    const int mode = entry["type"].toInt();
    // The mode indexes the array found under the id, so it is checked against the range before any
    // lookup.
    if (mode < 0 || mode >= InstanceTable::MODES) return nullptr;
    auto found = InstanceTable::dataIdKey.find(entry["id"].toInt());
    return found == InstanceTable::dataIdKey.end() ? nullptr : found->second[mode].get();
}

}  // namespace

SourcePieceTile::~SourcePieceTile() {
    if (!waiting_.empty())
        EventManager::removeEventListener(waiting_, rt::listener(this, &SourcePieceTile::onIcon));
}

void SourcePieceTile::setup(const std::shared_ptr<rt::DisplayObject>& skinClip,
                            const std::shared_ptr<rt::DisplayObjectContainer>& parentSkin) {
    BaseUiTile::setup(skinClip, parentSkin);
    skin_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skinClip);
    picture_ = std::make_shared<rt::Bitmap>();
    if (!skin_) return;
    // The row itself takes no touches; its go button does.
    skin_->setMouseEnabled(false);
    skin_->setCacheAsBitmap(true);
    if (auto txt = skin_->getChild<rt::TextField>("txt")) txt->setMouseEnabled(false);
}

void SourcePieceTile::update(const rt::Value& item) {
    item_ = item;
    if (!skin_) return;
    // clear() takes the skin off its parent, so a tile used again has to be put back.
    if (parent && !skin_->parent()) parent->addChild(skin_);
    const InstanceTableVO* row = rowOf(item);
    const int id = item["id"].toInt();
    // An entry with the same id keeps the picture already asked for; the text and button below are
    // still refreshed.
    if (pictureId_ != id) {
        pictureId_ = id;
        // Stops listening for the earlier picture, which could otherwise arrive late and take the
        // place of the new one.
        if (!waiting_.empty())
            EventManager::removeEventListener(waiting_, rt::listener(this, &SourcePieceTile::onIcon));
        const std::string url = IconLoad::getUrl(id);
        waiting_ = IconLoad::eventOf(url);
        // Registered before the load begins, so that an answer given from inside that call would
        // still be heard.
        EventManager::addEventListener(waiting_, rt::listener(this, &SourcePieceTile::onIcon));
        IconLoad::loadData(url);
    }
    if (auto txt = skin_->getChild<rt::TextField>("txt")) {
        txt->setHtmlText(
            LanguageConfig::getMsg(SOURCE_MSG) + ":" +
            StringUtil::setColor(StringUtil::escapeHtml(row ? row->name : std::string()), "#FFFFFF"));
        UiConfig::setTextFont(*txt);
    }
    setBtn(row);
}

// Uses skin_ and item_ directly, so it relies on update() having tested the one and stored the
// other. An entry without a dungeon row counts as locked.
void SourcePieceTile::setBtn(const InstanceTableVO* row) {
    const bool unlocked = row && InstanceData::isPrevPass(*row);
    if (auto btn = skin_->getChildByName("gotoBtn")) {
        if (unlocked)
            btn->setFilters({});
        else
            btn->setFilters({UiConfig::DISABLE_CMF});
    }
    item_.set("canIn", unlocked);
}

void SourcePieceTile::onIcon(const rt::Value& bitmap) {
    // The listener is removed while waiting_ still names its event; clearing the name first would
    // leave it registered.
    EventManager::removeEventListener(waiting_, rt::listener(this, &SourcePieceTile::onIcon));
    waiting_.clear();
    picture_->setBitmapData(bitmap.native<rt::BitmapData>());
    picture_->setSmoothing(true);
    if (auto holder = skin_ ? skin_->getChild<rt::DisplayObjectContainer>("imgMc") : nullptr)
        holder->addChild(picture_);
}

void SourcePieceTile::clear() {
    // The picture id and any pending load are left alone, so a picture can still arrive while the
    // row is off the list.
    item_ = rt::Value::null();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
}
