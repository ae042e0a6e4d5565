/*
 * Shows the memoir entries as pages of a touch list and keeps one of them chosen. The list holds
 * only page numbers; the tiles read the entries from HeroMemoiristData themselves. Taps, page
 * turns and the first showing all end in choose, which moves the selection mark and sends the
 * entry out through UPDATE_ONE. init must come before show, and hide ends the model listening and
 * the touch handling that show began.
 */
#include "game/view/ui/active/heroMemoiristFreame/HeroFrame.h"

#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HeroMemoiristData.h"
#include "game/data/vo/HeroMemoiristVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/heroMemoiristFreame/HeroFrameTile.h"
#include "game/view/ui/active/heroMemoiristFreame/HeroIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// Reads the number behind a name's prefix: "icon7" gives 7, while "iconMc" or a name with another
// prefix gives -1.
int numberAfter(const std::string& name, std::string_view prefix) {
    int n = -1;
    if (name.rfind(prefix, 0) == 0)
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), n);
    return n;
}

}  // namespace

HeroFrame::~HeroFrame() {
    if (touch_) touch_->stop();
    if (list_) list_->removeEventListener(TouchList::PAGE_TURN, rt::listener(this, &HeroFrame::onPageTurn));
}

void HeroFrame::init(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    skin_ = skin;
    if (!skin_) return;
    list_ = std::make_shared<TouchList>();
    list_->setup(skin_, TouchList::tileClass<HeroFrameTile>(), "tile_", "page_");
    list_->addEventListener(TouchList::PAGE_TURN, rt::listener(this, &HeroFrame::onPageTurn));
    for (const auto& tile : list_->tileList)
        if (tile && tile->skin) tile->skin->setCacheAsBitmap(true);
    selected_ = PublicAsset::iconSelected();
    // The mark lies on top of the chosen icon, so it must let taps through to it.
    if (auto clickable = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
        clickable->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &HeroFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &HeroFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &HeroFrame::onMoveEnd));
}

void HeroFrame::show() {
    if (!list_) return;
    EventManager::addEventListener(HeroMemoiristData::UPDATE, rt::listener(this, &HeroFrame::updateEvent));
    // The pages have to be filled before choose, which takes the page number from the list's
    // current tile. False asks for no return to the first page.
    updateEvent(false);
    choose(1);
    touch_->start();
}

void HeroFrame::hide() {
    if (!list_) return;
    EventManager::removeEventListener(HeroMemoiristData::UPDATE, rt::listener(this, &HeroFrame::updateEvent));
    touch_->stop();
}

int HeroFrame::pageCount() const {
    const int n = static_cast<int>(HeroMemoiristData::data.size());
    // Rounds up, so a part-filled page counts: 25 entries give (25 + 11) / 12 = 3, and none give
    // 0.
    return (n + HeroFrameTile::TILE_ALL_NUM - 1) / HeroFrameTile::TILE_ALL_NUM;
}

int HeroFrame::page() const {
    return list_ ? list_->getData().toInt() : 0;
}

void HeroFrame::updateEvent(const rt::Value& fromStart) {
    rt::Value pages = rt::Value::array();
    for (int p = 0; p < pageCount(); ++p) pages.push(p);
    list_->update(pages, fromStart.toBool() ? 0 : -1);
    if (auto points = skin_->getChild<rt::TextField>("zhuanjiNumTxt"))
        points->setHtmlText(StringUtil::setColor(LanguageConfig::getMsg(779) + ":", "#FFC600") +
                            StringUtil::setColor(std::to_string(HeroMemoiristData::point), "#FFFFFF"));
}

void HeroFrame::choose(int n) {
    auto tile = std::dynamic_pointer_cast<HeroFrameTile>(list_ ? list_->getTile() : nullptr);
    if (!tile) return;
    // Icons count from 1 but entries from 0: icon 3 of page 2 is entry 2 * 12 + 3 - 1 = 26.
    const size_t index = static_cast<size_t>(tile->page() * HeroFrameTile::TILE_ALL_NUM + n - 1);
    // A cleared tile has page -1, and the last page may be short: with 25 entries, page 2 accepts
    // only icon 1. In both cases the old choice stays.
    if (tile->page() < 0 || index >= HeroMemoiristData::data.size()) return;
    mark(tile->getTile(n));
    EventManager::dispatchEvent(HeroMemoiristData::UPDATE_ONE, rt::Value(HeroMemoiristData::data[index]));
}

void HeroFrame::mark(const std::shared_ptr<HeroIcon>& icon) {
    if (!selected_ || !icon || !icon->skin) return;
    // Must be read before addChild, which gives the mark a parent.
    const bool wasShown = selected_->parent() != nullptr;
    // addChild also takes the mark off its former icon, so one mark object serves all pages.
    icon->skin->addChild(selected_);
    // The animation restarts only when the mark was off the display; moving it straight from icon
    // to icon lets it play on.
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_); clip && !wasShown)
        clip->gotoAndPlay(1);
}

void HeroFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    // Icons pass no taps to their parts; the page is the icon's parent.
    const int n = numberAfter(object->name(), "icon");
    const auto* page = object->parent();
    if (n < 1 || !page) return;
    const int tileId = numberAfter(page->name(), "tile_");
    auto tile = std::dynamic_pointer_cast<HeroFrameTile>(list_->getTile(tileId));
    // Only the current page takes taps. choose works on the current tile, so a tap on the other
    // one would otherwise choose the wrong entry.
    if (!tile || tile != list_->getTile()) return;
    choose(n);
}

void HeroFrame::onMove(const rt::Value&) {
    // The mark comes off as soon as a drag begins, and the next choose then plays it from the
    // first frame.
    if (selected_ && selected_->parent()) selected_->parent()->removeChild(selected_.get());
    // The distance is start minus present position along the list's own axis: a drag left from x
    // 400 to 250 gives 150.
    list_->move(list_->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX
                                               : touch_->startY - touch_->stageY);
}

void HeroFrame::onMoveEnd(const rt::Value&) {
    list_->moveEnd();
}

void HeroFrame::onPageTurn(const rt::Value&) {
    // The old choice belongs to the page just left, so the new page starts on its first icon.
    choose(1);
}
