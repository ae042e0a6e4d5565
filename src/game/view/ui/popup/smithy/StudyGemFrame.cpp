/*
 * Offers the unlearned gems that belong to a voucher and uses the voucher for the chosen one. The
 * skin loads asynchronously: show() may come first, and onSkin() then repeats it once the tiles
 * exist. update() takes the voucher from the shared ItemTips and fills the tiles, choose() records
 * the tile in tileId, and study() sends the request. A reply of 0 closes the popup through
 * PopupLayer, while another reply leaves it open.
 */
#include "game/view/ui/popup/smithy/StudyGemFrame.h"

#include <string>

#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/GemLvUpTableVO.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/smithy/GemIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.4;

// Falls back to 1 when the layer is absent or its scale is 0, because callers divide by the
// result.
double uiScale(bool x) {
    if (!ViewManager::ALL_LAYER) return 1;
    const double s = x ? ViewManager::ALL_LAYER->scaleX() : ViewManager::ALL_LAYER->scaleY();
    return s == 0 ? 1 : s;
}

}  // namespace

std::string StudyGemFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

StudyGemFrame::StudyGemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : cover_(parent, BACKDROP_ALPHA) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(std::move(loaded)); });
}

// Defined here, where PopupSkinLoad is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
StudyGemFrame::~StudyGemFrame() = default;

void StudyGemFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    // Without a skin the popup stays empty: no backdrop traps the player.
    if (!loaded) return;
    skin_ = std::move(loaded);
    // Ids run from 1 to 5 while the array starts at 0, so part "gemIcon3" is held in icons_[2].
    for (int i = 1; i <= MAX_GEMS; ++i)
        icons_[i - 1] = std::make_shared<studyGem::GemIcon>(
            skin_->getChild<rt::DisplayObjectContainer>(std::string(GEM_ICON_NAME) + std::to_string(i)), i);
    selected_ = PublicAsset::iconSelected();
    // The marker lies over a tile, so it must not take the mouse or it would catch the clicks
    // meant for that tile.
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
        interactive->setMouseEnabled(false);
    auto touch = std::make_shared<Touch>(skin_);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &StudyGemFrame::onClick));
    cover_.attach(skin_, touch);
    // Runs last because show() needs the tiles, the marker and the attached cover made above.
    if (cover_.showing()) show();
}

void StudyGemFrame::show() {
    if (!cover_.show()) return;
    update();
    choose(1, false);
}

void StudyGemFrame::hide() {
    cover_.hide();
    if (!skin_) return;
    if (selected_ && selected_->parent()) selected_->parent()->removeChild(selected_.get());
}

void StudyGemFrame::align() {
    cover_.align();
}

// Reads the voucher anew at each call, then looks up the gems listed under its row's id_1. Without
// a voucher, a row or a gem list, all tiles end up cleared.
void StudyGemFrame::update() {
    const auto& tips = ItemTips::getInstance();
    voucher_ = tips ? tips->itemVO : nullptr;
    const ItemTableVO* row = voucher_ ? ItemTable::getTableVO(voucher_->tableId) : nullptr;
    size_t next = 0;
    if (row) {
        auto gems = GemLvUpTable::dataLvKey.find(row->id_1);
        if (gems != GemLvUpTable::dataLvKey.end()) {
            for (const auto& gem : gems->second) {
                if (next >= icons_.size()) break;
                // Skipped gems leave no gap, since next advances for a filled tile alone. With
                // seven gems of which the second is learned, the tiles show gems 1, 3, 4, 5 and 6.
                if (!gem || ItemData::gemLvUpData.count(gem->itemId)) continue;
                if (const ItemTableVO* item = ItemTable::getTableVO(gem->itemId))
                    icons_[next++]->update(item);
            }
        }
    }
    for (; next < icons_.size(); ++next) icons_[next]->clear();
}

void StudyGemFrame::choose(int id, bool tips) {
    if (id < 1 || id > MAX_GEMS) return;
    const auto& icon = icons_[id - 1];
    // An empty tile cannot be chosen, so tileId keeps its former value.
    if (!icon || !icon->itemTableVO) return;
    tileId = id;
    icon->addSelect(selected_);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->play();
    if (!tips) return;
    auto at = icon->skin ? icon->skin->getChildByName("iconMc") : nullptr;
    const rt::Point corner = at ? at->localToGlobal({0, 0}) : rt::Point{};
    // The corner is in global pixels and the tooltip is placed in the scaled layer, so each axis
    // is divided by its own scale: 300 at scale 1.5 becomes 200.
    if (const auto& itemTips = ItemTips::getInstance())
        itemTips->show(icon->gem(), static_cast<int>(corner.x / uiScale(true)),
                       static_cast<int>(corner.y / uiScale(false)), ItemTips::OTHER, true);
}

void StudyGemFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "closeBtn") return PopupLayer::hide(FrameClass::of<StudyGemFrame>());
    if (name == "studyBtn") return study();
    for (const auto& icon : icons_)
        if (icon && icon->skin && icon->skin->name() == name) return choose(icon->id, true);
}

void StudyGemFrame::study() {
    // Mixing an array element with nullptr makes the conditional yield a temporary shared_ptr,
    // which the reference keeps alive to the end of the method.
    const auto& icon = tileId >= 1 && tileId <= MAX_GEMS ? icons_[tileId - 1] : nullptr;
    if (!voucher_ || !icon || !icon->itemTableVO) return;
    auto finish = BusyReply::begin(0);
    const int voucherId = voucher_->tableId;
    // The callback captures no this, so it stays valid if the popup is gone when the reply
    // arrives. It closes the popup by class instead.
    ItemData::useItem(voucherId, icon->itemTableVO->minorType, [finish, voucherId](const rt::Value& reply) {
        if (!finish()) return;
        if (!reply[0].isNumber() || reply[0].toInt() != 0)
            return Message::show(LanguageConfig::getMsg(MSG_FAILED));
        Message::show(LanguageConfig::getMsg(MSG_LEARNED));
        PopupLayer::hide(FrameClass::of<StudyGemFrame>());
        if (auto* statistics = QvConfig::dataStatistics.get())
            statistics->useItem(LanguageConfig::getMsg(MSG_USE), voucherId, 1);
    });
}
