/*
 * Offers the drugs a recipe item still has to teach and sends the item's use with the one chosen.
 * The skin load and the showing may finish in either order: onSkin() calls show() if the cover is
 * already showing, and show() starts a load if there is neither a skin nor a load running. Each
 * showing runs fill(), which reads the recipe and sets the places, and then choose(1). study()
 * sends chosen_ and recipeId_, and onStudied() closes the popup on success or leaves it open on
 * failure.
 */
#include "game/view/ui/popup/pharmacy/StudyDrugFrame.h"

#include <charconv>

#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MakeDrugTable.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/pharmacy/DrugIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"

std::string StudyDrugFrame::skinUrl() {
    return Config::ASSET_UI_URL + "studyPrescript.skn";
}

StudyDrugFrame::StudyDrugFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : cover_(parent, BACKDROP_ALPHA) {
    select_ = PublicAsset::iconSelected();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select_)) clip->stop();
    if (auto sprite = std::dynamic_pointer_cast<rt::InteractiveObject>(select_))
        sprite->setMouseEnabled(false);
    load();
}

StudyDrugFrame::~StudyDrugFrame() {
    // The loader's callback holds a bare this, so the loader goes before the frame's other members
    // are torn down.
    skinLoad_.reset();
}

void StudyDrugFrame::load() {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

void StudyDrugFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    // An empty skinLoad_ means no load is running. If the load failed, skin_ is empty as well, and
    // that pair lets the next show() try again.
    skinLoad_.reset();
    if (!loaded) return;
    skin_ = std::move(loaded);
    skin_->setName("studyDrugMc");
    // Places count from 1 and the array from 0, so "gemIcon1" goes to slot 0 and "gemIcon5" to
    // slot 4.
    for (int n = 1; n <= PLACES; ++n)
        icons_[n - 1] = std::make_shared<DrugIcon>(
            skin_->getChild<rt::DisplayObjectContainer>(std::string(GEM_ICON_NAME) + std::to_string(n)), n);
    if (const auto& first = icons_[0]->skin()) {
        icon4X = first->x();
        icon4Y = first->y();
    }
    auto touch = std::make_shared<Touch>(skin_);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &StudyDrugFrame::onClick));
    cover_.attach(skin_, touch);
    // The popup may have been shown while the skin was loading; its filling is made up for here.
    if (cover_.showing()) show();
}

void StudyDrugFrame::show() {
    if (!skin_ && !skinLoad_) load();
    // fill() and choose() use the icons without a null check, and these exist only after onSkin().
    if (!cover_.show()) return;
    fill();
    choose(1);
}

void StudyDrugFrame::hide() {
    cover_.hide();
    if (!skin_) {
        // Closing before the skin is in drops the load; the next show() starts a new one.
        skinLoad_.reset();
        return;
    }
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select_)) clip->stop();
    if (select_ && select_->parent()) select_->parent()->removeChild(select_.get());
}

void StudyDrugFrame::align() {
    cover_.align();
}

// The recipe is the item the tooltip holds: the use button is on that
// tooltip, and a double tap's first tap has just opened it on the same item.
void StudyDrugFrame::fill() {
    // The old choice must go first, as its place may now hold another drug or none. If no place
    // gets filled, it stays 0 and study() asks for a choice.
    chosen_ = 0;
    const auto& held = ItemTips::getInstance()->itemVO;
    // With no item held the id is 0. An id without an entry in the table leaves rows empty, and
    // the loop at the end clears all the places.
    recipeId_ = held ? held->tableId : 0;
    std::vector<const ItemTableVO*> rows;
    const auto taught = MakeDrugTable::drugData.find(recipeId_);
    if (taught != MakeDrugTable::drugData.end()) {
        for (const auto& drug : taught->second) {
            // Drugs already learned take up no place. If a recipe teaches seven and the first and
            // third are known, the other five fill places 1 to 5.
            if (!drug || PharmacyData::makeDrug.count(drug->itemId)) continue;
            if (const ItemTableVO* row = ItemTable::getTableVO(drug->itemId)) rows.push_back(row);
            if (rows.size() == PLACES) break;
        }
    }
    for (size_t i = 0; i < icons_.size(); ++i) {
        if (i < rows.size())
            icons_[i]->update(*rows[i]);
        else
            icons_[i]->clear();
    }
}

void StudyDrugFrame::choose(int n) {
    // A number out of range or an empty place changes nothing, so the earlier choice and its mark
    // stay.
    if (n < 1 || n > PLACES || !icons_[n - 1]->itemTableVO) return;
    chosen_ = n;
    icons_[n - 1]->addSelect(select_);
}

void StudyDrugFrame::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at || !skin_) return;
    // Only the touched object's own name is compared, with no climb to its parents. This works for
    // the places because DrugIcon turns touches off for their children.
    const std::string& name = at->name();
    if (name == "closeBtn") {
        PopupLayer::hide(FrameClass::of<StudyDrugFrame>());
        return;
    }
    if (name == "studyBtn") {
        study();
        return;
    }
    if (!name.starts_with(GEM_ICON_NAME)) return;
    int n = 0;
    // Reads the digits after the prefix: "gemIcon4" gives 4. Without digits n stays 0 and the
    // range check below turns it away.
    std::from_chars(name.data() + GEM_ICON_NAME.size(), name.data() + name.size(), n);
    // choose() makes the same test but reports nothing back, so it is repeated here to keep an
    // empty place from going on to the tooltip.
    if (n < 1 || n > PLACES || !icons_[n - 1]->itemTableVO) return;
    choose(n);
    const auto& place = icons_[n - 1];
    // Place 4's own tooltip would cover the others: it opens where place 1 is.
    const double x = n == 4 ? icon4X : place->skin()->x();
    const double y = n == 4 ? icon4Y : place->skin()->y();
    place->showTips(*skin_, x, y);
}

void StudyDrugFrame::study() {
    if (chosen_ == 0) {
        Message::show(LanguageConfig::getMsg(CHOOSE_MSG));
        return;
    }
    const ItemTableVO* drug = icons_[chosen_ - 1]->itemTableVO;
    if (!drug) return;
    auto finish = BusyReply::begin(0);
    // The reply may come after the popup is gone. The weak pointer lets the callback notice that
    // without keeping the frame alive for the wait.
    std::weak_ptr<rt::Object> self = shared_from_this();
    ItemData::useItem(recipeId_, drug->id, [finish, self](const rt::Value& reply) {
        if (!finish()) return;
        if (auto frame = std::static_pointer_cast<StudyDrugFrame>(self.lock())) frame->onStudied(reply);
    });
}

void StudyDrugFrame::onStudied(const rt::Value& reply) {
    // Success is the number 0 and nothing else. The type is tested too, so that a value of another
    // type which converts to 0 does not pass as success.
    if (reply[0].toInt() != 0 || !reply[0].isNumber()) {
        Message::show(LanguageConfig::getMsg(FAILED_MSG));
        return;
    }
    Message::show(LanguageConfig::getMsg(UNLOCKED_MSG));
    PopupLayer::hide(FrameClass::of<StudyDrugFrame>());
    // recipeId_ is still read after the popup is closed. The callback in study() holds a shared
    // pointer to the frame during this call, so the member remains valid.
    if (auto* statistics = QvConfig::dataStatistics.get())
        statistics->useItem(LanguageConfig::getMsg(USE_MSG), recipeId_, 1);
}
