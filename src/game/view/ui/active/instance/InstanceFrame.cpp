/*
 * Runs the instance window from loading to fight follow-up. The constructor loads the positions
 * file, then the skin, and onSkin() builds the parts and calls show() if the window is still
 * wanted. showing_ holds what the caller asked for, while shown_ says that the window is on the
 * host with its listeners on. refresh() feeds the open chapters to the page list and writes the
 * header, and touches drive paging and the detail popup. Fight events lead to the boss cards or
 * the defeat message.
 */
#include "game/view/ui/active/instance/InstanceFrame.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/load/LoadManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/InstanceTable.h"
#include "game/data/task/TaskData.h"
#include "game/view/ViewManager.h"
#include "game/view/info/InfoEvent.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ActiveSkinLoad.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/instance/BuildIcon.h"
#include "game/view/ui/active/instance/InstanceTile.h"
#include "game/view/ui/active/instance/SweepPointTips.h"
#include "game/view/ui/active/instance/popup/DungeonsInfoFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/expBar/ExpBar.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/instancePrize/InstancePrizeFrame.h"
#include "game/view/ui/popup/selectBoss/SelectBossFrame.h"
#include "game/view/ui/popup/sweepFrame/SweepFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/Log.h"
#include "runtime/text/TextField.h"
#include "runtime/value/ByteArray.h"

namespace {

constexpr int VIT_TWEEN_MS = 300;

// Keeps a decorative part and its children from taking touches. The two casts are separate because
// a part may be interactive without being a container; a null part passes through both without
// effect.
void quiet(const std::shared_ptr<rt::DisplayObject>& part) {
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(part)) area->setMouseEnabled(false);
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part)) box->setMouseChildren(false);
}

// The chapters with an open instance, in order: the pages.
rt::Value chapters() {
    rt::Value list = rt::Value::array();
    for (const auto& [chapter, ids] : InstanceData::instanceData)
        if (!ids.empty()) list.push(chapter);
    return list;
}

// Gives the page that holds the chapter, or -1 when no page does. With pages 0, 1, 3, chapter 3 is
// page 2, so a chapter number must not be used as a page index.
int indexOfChapter(const rt::Value& pages, int chapter) {
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].toInt() == chapter) return static_cast<int>(i);
    return -1;
}

// Accepts the text only if all of it is one int. "12" gives 12 with ok true; "12a" stops before
// the end, and empty or overflowing text reports an error, so ok is false and the returned number
// must not be used.
int wholeNumber(const std::string& text, bool& ok) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    ok = error == std::errc() && end == text.data() + text.size();
    return n;
}

}  // namespace

std::string InstanceFrame::skinUrl() {
    return Config::ASSET_UI_URL + "instance.skn";
}

std::string InstanceFrame::positionsUrl() {
    return Config::ASSET_URL + std::string(POSITIONS_FILE);
}

bool InstanceFrame::getIsSweep() {
    return DungeonsInfoFrame::isSweep;
}

// Adds to the shared xmlPool without emptying it first, and a repeated id takes the later place. A
// file that does not parse leaves the pool as it was, and BuildIcon::update falls back to the
// table for ids it does not find.
void InstanceFrame::readPositions(std::string_view text) {
    auto doc = rt::Xml::parse(text);
    if (!doc.ok()) {
        rt::log("instance", "positions file unreadable; the table's places stand");
        return;
    }
    for (const auto& child : doc.value().root().children()) {
        bool id = false, x = false, y = false;
        const int instanceId = wholeNumber(child.attr("id"), id);
        const int iconX = wholeNumber(child.attr("iconX"), x);
        const int iconY = wholeNumber(child.attr("iconY"), y);
        // All three numbers must be whole, since half a position would put the picture in a wrong
        // place.
        if (!id || !x || !y) {
            rt::log("instance", "positions file: an entry without whole numbers left out");
            continue;
        }
        xmlPool[instanceId] = {iconX, iconY};
    }
}

InstanceFrame::InstanceFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host) : host_(host) {
    showing_ = true;
    loadingPositions_ = true;
    SmallLoading::show(0);
    // Listening starts before the load is asked for, so the answer cannot come before there is a
    // listener for it.
    EventManager::addEventListener(LoadManager::eventOf(positionsUrl()),
                                   rt::listener(this, &InstanceFrame::onPositions));
    LoadManager::load(positionsUrl());
}

InstanceFrame::~InstanceFrame() {
    // Only a positions load still under way has a listener and a loading sign left to take back;
    // onPositions() has done both otherwise.
    if (loadingPositions_) {
        EventManager::removeEventListener(LoadManager::eventOf(positionsUrl()),
                                          rt::listener(this, &InstanceFrame::onPositions));
        SmallLoading::hide();
    }
    // The load's callback holds a bare this, so the load is dropped before the members go.
    skinLoad_.reset();
    if (shown_) listen(false);
    // These two events are not part of listen(): they are added in the middle of a run and need
    // their own removal.
    EventManager::removeEventListener(FightData::FIGHT_OVER, rt::listener(this, &InstanceFrame::onFightOver));
    EventManager::removeEventListener(InstanceData::PASS_DROP_UPDATE,
                                      rt::listener(this, &InstanceFrame::onPassDrop));
    stopTitle();
    if (touch_) touch_->stop();
}

// Takes the loaded file, or a value without bytes when there is none. Either way the skin comes
// next, and only after the positions are read, because the pictures look up their places when the
// pages are filled.
void InstanceFrame::onPositions(const rt::Value& bytes) {
    EventManager::removeEventListener(LoadManager::eventOf(positionsUrl()),
                                      rt::listener(this, &InstanceFrame::onPositions));
    loadingPositions_ = false;
    SmallLoading::hide();
    if (const rt::ByteArray* file = bytes.asBytes())
        readPositions(
            std::string_view(reinterpret_cast<const char*>(file->view().data()), file->view().size()));
    else
        rt::log("instance", "positions file missing; the table's places stand");
    loadSkin();
}

void InstanceFrame::loadSkin() {
    skinLoad_ =
        ActiveSkinLoad::start(skinUrl(), SKIN_CLASS, [this](auto loaded) { onSkin(std::move(loaded)); });
}

// Builds the window once around the loaded skin. All that show() uses without a check, such as
// list_, touch_ and barHolder_, has to exist before the last line calls it.
void InstanceFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    skin_ = std::move(loaded);
    skin_->setName("instanceMc");
    for (const char* name : {"bg", "chaptersMc", "avatarMc", "rmbMc"})
        quiet(skin_->getChild<rt::DisplayObject>(name));
    title_ = skin_->getChild<rt::MovieClip>("chaptersMc");
    // The title leaves the skin here and returns only while playTitle() runs it.
    if (title_ && title_->parent()) title_->parent()->removeChild(title_.get());
    titleMask_ = std::make_shared<rt::Sprite>();
    barHolder_ = std::make_shared<rt::Sprite>();
    if (auto avatar = skin_->getChild<rt::DisplayObjectContainer>("avatarMc")) {
        vitBar_ = std::make_unique<BaseProgressBar>();
        vitBar_->setup(avatar->getChild<rt::DisplayObject>("bar"), VIT_TWEEN_MS);
    }
    list_ = std::make_shared<TouchList>();
    if (auto map = skin_->getChild<rt::DisplayObjectContainer>("mapMc"))
        list_->setup(map, TouchList::tileClass<InstanceTile>(), "tile_", std::string("page_"));
    list_->addEventListener(TouchList::PAGE_TURN, rt::listener(this, &InstanceFrame::onPageTurn));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &InstanceFrame::onClick));
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &InstanceFrame::onBegin));
    touch_->addEventListener(Touch::END, rt::listener(this, &InstanceFrame::onEnd));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &InstanceFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &InstanceFrame::onMoveEnd));
    // Without a living host there is no detail popup, which is why other methods test info_ first.
    if (auto host = host_.lock()) info_ = std::make_shared<DungeonsInfoFrame>(host);
    tips_ = std::make_shared<SweepPointTips>();
    bigFrame_ = PublicAsset::bigFrame();
    quiet(bigFrame_);
    align();
    // hide() may have been called during the load; the window then stays built but off the stage
    // until the next show().
    if (showing_) show();
}

// Adds or removes the same set of listeners, so both directions stay matched. Callers check shown_
// first, which keeps a second show() from adding the set twice.
void InstanceFrame::listen(bool on) {
    EventManager::listen(InstanceData::PASS_UPDATE, rt::listener(this, &InstanceFrame::onPass), on);
    EventManager::listen(InstanceData::IN_FIGHT, rt::listener(this, &InstanceFrame::onInFight), on);
    EventManager::listen(DungeonsInfoFrame::MAIN_FRAME_START_OR_STOP,
                         rt::listener(this, &InstanceFrame::onStartOrStop), on);
    EventManager::listen(PlayerData::VIT_UPDATE, rt::listener(this, &InstanceFrame::onHeader), on);
    EventManager::listen(PlayerData::LV_UPDATE, rt::listener(this, &InstanceFrame::onHeader), on);
    EventManager::listen(PlayerData::SWEEP_POINT_NUM, rt::listener(this, &InstanceFrame::onHeader), on);
    EventManager::listen(PlayerData::RMB_UPDATE, rt::listener(this, &InstanceFrame::onHeader), on);
    EventManager::listen(TaskData::UPDATE, rt::listener(this, &InstanceFrame::onTask), on);
    EventManager::listen(SweepFrame::SWEEP_DUNGEONS_INFO_SHOW, rt::listener(this, &InstanceFrame::onInfoShow),
                         on);
    EventManager::listen(InstancePrizeFrame::GOON_SWEEP, rt::listener(this, &InstanceFrame::onGoOnSweep), on);
}

// Can be called before the skin is in: it then only notes the wish, and starts the skin load if
// hide() had dropped it. With the skin in, the order matters: the pages are filled first, then a
// held chapter request moves the list, and a held detail request is opened last.
void InstanceFrame::show() {
    showing_ = true;
    if (!skin_) {
        if (!skinLoad_ && !loadingPositions_) loadSkin();
        return;
    }
    auto host = host_.lock();
    if (!host) return;
    if (!shown_) listen(true);
    shown_ = true;
    if (bigFrame_ && QvConfig::isBigFrame()) host->addChild(bigFrame_);
    host->addChild(skin_);
    host->addChild(barHolder_);
    touch_->start();
    // Set before refresh(), because the tiles look at this flag while they are filled to decide
    // whether a new path is drawn in.
    InstanceData::setNeedPlayLine(true);
    refresh();
    if (isNeedGoto_) goToChapter();
    if (list_->currentTileId != currentTileId_) playTitle();
    // An index above 1 means the run is already past its first fight, so the window opens straight
    // on the boss cards.
    if (InstanceData::nextFightIndex > 1) {
        InstanceData::setIsGap(true);
        openBossCards();
    }
    if (const auto& ui = UiLayer::instance; ui && ui->fixedLayer) {
        if (const auto& bar = ui->fixedLayer->mainBar) bar->start(barHolder_, MainBar::MODE_INSTANCE);
    }
    if (auto bar = ExpBar::instance.lock()) bar->start(barHolder_);
    if (!music_) music_ = SoundManager::play(MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
    if (!obj_.isNullish()) {
        // The request is copied out first: showDungeonsInfoFrame() takes a reference and sets obj_
        // to null before it reads the id, so passing obj_ itself would lose the request.
        const rt::Value held = obj_;
        obj_ = rt::Value::null();
        showDungeonsInfoFrame(held);
    }
}

// Takes the window off the host but keeps the built parts for the next show(). A chapter request
// not yet carried out is dropped, while a held detail request stays.
void InstanceFrame::hide() {
    showing_ = false;
    if (!skin_) {
        // Dropping the skin load here is what lets show() start a new one. A positions load runs
        // on, and onSkin() later finds showing_ false.
        skinLoad_.reset();
        return;
    }
    if (shown_) listen(false);
    shown_ = false;
    watchingFight_ = false;
    EventManager::removeEventListener(FightData::FIGHT_OVER, rt::listener(this, &InstanceFrame::onFightOver));
    if (info_) info_->hide();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (barHolder_->parent()) barHolder_->parent()->removeChild(barHolder_.get());
    if (bigFrame_ && bigFrame_->parent()) bigFrame_->parent()->removeChild(bigFrame_.get());
    touch_->stop();
    stopTitle();
    isNeedGoto_ = false;
    if (music_) SoundManager::stop(music_);
    music_ = nullptr;
}

// Puts the skin and the big frame at the middle of the stage; a width of 961 gives x 480.
// barHolder_ is left alone, since its bars use stage coordinates.
void InstanceFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    if (bigFrame_) {
        bigFrame_->setX(StageManager::width >> 1);
        bigFrame_->setY(StageManager::height >> 1);
    }
    if (info_) info_->align();
}

// With isGoto false only the id is noted. Otherwise the page turns now if the window is shown, or
// in the next show().
void InstanceFrame::gotoPage(int instanceId, bool isGoto) {
    gotoInstanceId_ = instanceId;
    if (!isGoto) return;
    isNeedGoto_ = true;
    if (skin_ && shown_) goToChapter();
}

// Holds the request while the window cannot open it. There is one slot, so a later request
// replaces an earlier one.
void InstanceFrame::showDungeonsInfoFrame(const rt::Value& o) {
    if (!info_ || !shown_) {
        obj_ = o;
        return;
    }
    obj_ = rt::Value::null();
    openInfo(o["id"].toInt(), o["type"].toInt());
}

void InstanceFrame::openInfo(int id, int mode) {
    if (auto row = InstanceTable::getInstanceTableVO(id, mode)) info_->show(row);
}

// Null before the skin is in, or when the list has no InstanceTile for its current page.
std::shared_ptr<InstanceTile> InstanceFrame::currentTile() const {
    return list_ ? std::dynamic_pointer_cast<InstanceTile>(list_->dataIdToTile(list_->currentTileId))
                 : nullptr;
}

void InstanceFrame::refresh() {
    InstanceData::setInstanceData();
    // setInstanceData() has to run first, as chapters() reads what it prepares. The page is read
    // back afterwards because the list decides which page it ends on.
    list_->update(chapters(), currTileId);
    currTileId = list_->currentTileId;
    writeHeader();
}

void InstanceFrame::writeHeader() {
    if (auto avatar = skin_->getChild<rt::DisplayObjectContainer>("avatarMc")) {
        if (auto lv = avatar->getChild<rt::TextField>("lvTxt"))
            lv->setText("Lv." + std::to_string(PlayerData::lv()));
        // Frames count from 1. With 4 frames, style 0 shows frame 1 and style 7 shows frame 4; the
        // inner max keeps the upper bound from falling below the lower one.
        if (auto portrait = avatar->getChild<rt::MovieClip>("iconMc"))
            portrait->gotoAndStop(std::clamp(PlayerData::styleId(), 1, std::max(1, portrait->totalFrames())));
        if (auto txt = avatar->getChild<rt::TextField>("txt"))
            txt->setText(std::to_string(PlayerData::vit()) + "/" + std::to_string(PlayerData::maxVit()));
    }
    if (vitBar_) {
        const int max = PlayerData::maxVit();
        // Vitality can exceed its maximum: 150 of 120 fills the bar to 1.0 while the text still
        // reads 150/120. A maximum of 0 gives an empty bar instead of a division by zero.
        vitBar_->setProgress(max > 0 ? std::min(1.0, static_cast<double>(PlayerData::vit()) / max) : 0);
    }
    if (auto sweep = skin_->getChild<rt::DisplayObjectContainer>("sweepPointMc"))
        if (auto txt = sweep->getChild<rt::TextField>("txt"))
            txt->setText(std::to_string(PlayerData::sweepPoint()));
    if (auto rmb = skin_->getChild<rt::DisplayObjectContainer>("rmbMc"))
        if (auto txt = rmb->getChild<rt::TextField>("txt1")) txt->setText(std::to_string(PlayerData::rmb()));
}

// Turns to the page of the requested instance's chapter. An unknown id returns early and leaves
// isNeedGoto_ set, so the next show() made before a hide() tries again.
void InstanceFrame::goToChapter() {
    const auto row = InstanceTable::getInstanceTableVO(gotoInstanceId_, 0);
    if (!row) return;
    InstanceData::setInstanceData();
    const rt::Value pages = chapters();
    int index = indexOfChapter(pages, row->chapter);
    if (row->chapter < 0) index = -1;
    // With pages 0, 1, 2, chapter 2 gives page 2, and chapter 5, which has no page, gives page 0.
    // A negative chapter passes -1 on to the list.
    list_->update(pages, index < 0 && row->chapter < 0 ? -1 : std::max(index, 0));
    currTileId = list_->currentTileId;
    isNeedGoto_ = false;
    if (list_->currentTileId != currentTileId_) playTitle();
}

// The chapter's title unrolls from the top over 40 display frames, then
// fades over 60.
void InstanceFrame::playTitle() {
    if (!title_) return;
    stopTitle();
    // Remembers whose title was played. stopTitle() leaves this value alone, so reopening the
    // window on the same page does not play the title again.
    currentTileId_ = list_->currentTileId;
    const rt::Value chapter = list_->getData();
    // Chapter 0 has its title on frame 1, hence the added 1; the result is held within the clip's
    // frames.
    title_->gotoAndStop(std::clamp(chapter.toInt() + 1, 1, std::max(1, title_->totalFrames())));
    title_->setAlpha(1);
    skin_->addChild(title_);
    skin_->addChild(titleMask_);
    title_->setMask(titleMask_);
    titleFrame_ = 0;
    // Run once by hand so that the mask is already cut to the first strip, not left at its last
    // shape, before the title is drawn.
    onTitleFrame(rt::Value());
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &InstanceFrame::onTitleFrame));
}

void InstanceFrame::onTitleFrame(const rt::Value&) {
    ++titleFrame_;
    if (titleFrame_ <= TITLE_REVEAL_FRAMES) {
        // At frame 10 of 40 the mask shows the top quarter of the title. It reaches one width to
        // either side of x, so it covers the title whether its origin is at its left edge or its
        // centre.
        const double h = title_->height() * titleFrame_ / TITLE_REVEAL_FRAMES;
        auto& g = titleMask_->graphics();
        g.clear();
        g.beginFill(0, 1);
        g.drawRect(title_->x() - title_->width(), title_->y(), title_->width() * 2, h);
        g.endFill();
        return;
    }
    title_->setMask(nullptr);
    // Counts from the end of the reveal: frame 70 gives 30 and an alpha of 0.5, and frame 100
    // gives 60, which ends the title.
    const int fade = titleFrame_ - TITLE_REVEAL_FRAMES;
    title_->setAlpha(std::max(0.0, 1.0 - static_cast<double>(fade) / TITLE_FADE_FRAMES));
    if (fade >= TITLE_FADE_FRAMES) stopTitle();
}

// Also called when no title is running, so each part is checked before it is taken off.
void InstanceFrame::stopTitle() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &InstanceFrame::onTitleFrame));
    if (title_) {
        title_->setMask(nullptr);
        if (title_->parent()) title_->parent()->removeChild(title_.get());
    }
    if (titleMask_ && titleMask_->parent()) titleMask_->parent()->removeChild(titleMask_.get());
}

void InstanceFrame::openBossCards() {
    PopupLayer::show(FrameClass::of<SelectBossFrame>());
}

// Climbs from the touched object towards the skin until a name it knows turns up, so a touch on a
// child counts for its button or picture.
void InstanceFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (name == "sweepPointMc") {
            // The label's own x and y are relative to the skin, so the skin's place is added; the
            // tips open at the label's lower edge.
            tips_->show(static_cast<int>(skin_->x() + at->x()),
                        static_cast<int>(skin_->y() + at->y() + at->height()));
            return;
        }
        if (name.starts_with(BuildIcon::ICON_NAME)) {
            bool ok = false;
            // The id is what follows the prefix: "buildIconMc12" gives 12. A name without a whole
            // number after it, or with an id not in the table, opens nothing.
            const int id = wholeNumber(name.substr(BuildIcon::ICON_NAME.size()), ok);
            const auto row = ok ? InstanceTable::getInstanceTableVO(id, 0) : nullptr;
            if (row) openInfo(id, InstanceData::getInstanceDataMode(*row));
            return;
        }
    }
}

void InstanceFrame::onBegin(const rt::Value&) {
    auto pressed = touch_->target.lock();
    for (auto* at = pressed.get(); at && at != skin_.get(); at = at->parent()) {
        if (!at->name().starts_with(BuildIcon::ICON_NAME)) continue;
        at->setFilters({UiConfig::DARK_CMF});
        // Held weakly, so a press does not keep alive a picture that its page lets go before the
        // touch ends.
        pressed_ = std::static_pointer_cast<rt::DisplayObject>(at->shared_from_this());
        return;
    }
}

void InstanceFrame::onEnd(const rt::Value&) {
    if (auto pressed = pressed_.lock()) pressed->setFilters({});
    pressed_.reset();
}

void InstanceFrame::onMove(const rt::Value&) {
    // Positive when the finger has moved left: a start at 500 and a finger at 380 give 120.
    const int distance = touch_->startX - touch_->stageX;
    list_->move(distance);
    const int pages = static_cast<int>(list_->touchListData.size());
    const int page = list_->currentTileId;
    // Shown when the last page is pulled further on. iFlag_ limits the message to one per drag,
    // since this handler runs for every move; onMoveEnd() clears it.
    if (!iFlag_ && page == pages - 1 && distance >= 0 &&
        page + 1 < static_cast<int>(InstanceTable::data.size())) {
        iFlag_ = true;
        const int nextChapter = list_->getData().toInt() + 1;
        Message::show(StringUtil::compose(LanguageConfig::markup(NEXT_CHAPTER_MSG),
                                          StringUtil::Markup{InstanceData::objTask(nextChapter)}));
    }
}

void InstanceFrame::onMoveEnd(const rt::Value&) {
    iFlag_ = false;
    list_->moveEnd();
    // Read after moveEnd(), which may settle the list on another page.
    currTileId = list_->currentTileId;
}

void InstanceFrame::onPageTurn(const rt::Value&) {
    currTileId = list_->currentTileId;
    if (list_->currentTileId != currentTileId_) playTitle();
}

void InstanceFrame::onPass(const rt::Value&) {
    refresh();
}

void InstanceFrame::onTask(const rt::Value&) {
    refresh();
}

void InstanceFrame::onHeader(const rt::Value&) {
    writeHeader();
}

void InstanceFrame::onInfoShow(const rt::Value&) {
    if (info_) info_->showInfo();
}

void InstanceFrame::onGoOnSweep(const rt::Value& b) {
    if (info_) info_->goOnSweep(b.toBool());
}

void InstanceFrame::onStartOrStop(const rt::Value& on) {
    if (on.toBool())
        touch_->start();
    else
        touch_->stop();
}

// The flag keeps repeated IN_FIGHT events from adding the listener again. It stays set until
// hide(), so one listener serves all the fights of a run.
void InstanceFrame::onInFight(const rt::Value&) {
    if (watchingFight_) return;
    watchingFight_ = true;
    EventManager::addEventListener(FightData::FIGHT_OVER, rt::listener(this, &InstanceFrame::onFightOver));
}

// Only instance fights end here; a won one leads to the boss cards, once the
// pass drops of a last fight are in.
void InstanceFrame::onFightOver(const rt::Value& result) {
    if (!FightData::fightInfo || FightData::fightInfo->type != INSTANCE_FIGHT) return;
    if (result.toInt() != FightData::A_WIN) {
        InstanceData::clear();
        ViewManager::close(ViewManager::FIGHT_LAYER);
        InfoEvent::showDeadInfo();
        return;
    }
    InstanceData::setIsGap(false);
    const auto row =
        InstanceTable::getInstanceTableVO(InstanceData::currentInstanceId, InstanceData::currentMode);
    const size_t fights = row ? row->fightList.size() : 0;
    // An index past the list means the last fight is done: with 3 fights, index 4 waits for the
    // drops if none are in, while index 3 goes straight to the cards. A missing row counts as 0
    // fights.
    if (static_cast<size_t>(InstanceData::nextFightIndex) > fights && InstanceData::passDropList.empty()) {
        SmallLoading::show(0);
        EventManager::addEventListener(InstanceData::PASS_DROP_UPDATE,
                                       rt::listener(this, &InstanceFrame::onPassDrop));
        return;
    }
    openBossCards();
}

// Serves one wait only: it removes itself and takes back the loading sign that onFightOver() put
// up, then opens the cards held back until now.
void InstanceFrame::onPassDrop(const rt::Value&) {
    EventManager::removeEventListener(InstanceData::PASS_DROP_UPDATE,
                                      rt::listener(this, &InstanceFrame::onPassDrop));
    SmallLoading::hide();
    openBossCards();
}
