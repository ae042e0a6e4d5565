/*
 * Loads the window's skin and then the look popup's, builds the window once both loads have
 * reported, and keeps the list, team, grid and header on one formation, lineupVo. Changes come
 * back through EventManager: UPDATE_FRAME names the formation to draw, LineupData::UPDATE redraws
 * the one on view, and the grid events hand drags to the nine cells. update() gives the same
 * shared formation to the three child frames, so a member moved in the grid is already part of
 * what closing, starting or the guide finger sends. show() and hide() pair the bus listeners and
 * the touches.
 */
#include "game/view/ui/active/lineupFrame/LineupMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/LineupVO.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ActiveSkinLoad.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/lineupFrame/lineup/LineupFrame.h"
#include "game/view/ui/active/lineupFrame/nineGrid/NineGridFrame.h"
#include "game/view/ui/active/lineupFrame/team/TeamFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/LookFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view LABEL = "#FFC600", VALUE = "#FFFFFF";

// A null part fails both casts and is passed over, so a skin without one of the named children is
// accepted. A container has its children switched off too, as they could otherwise still take the
// touch.
void untouchable(const std::shared_ptr<rt::DisplayObject>& part) {
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part)) box->setMouseChildren(false);
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(part))
        interactive->setMouseEnabled(false);
}

std::string headerText(int msg, const std::string& value) {
    // The label's colour is nested inside the value's, so LABEL holds for the label and VALUE for
    // what follows it. The message is escaped because the result is set as HTML; value goes in
    // unescaped, and the callers here pass numbers such as "2/3".
    return StringUtil::setColor(
        StringUtil::setColor(StringUtil::escapeHtml(LanguageConfig::getMsg(msg)), LABEL) + " " + value,
        VALUE);
}

}  // namespace

std::string LineupMainFrame::URL() {
    return Config::ASSET_UI_URL + "lineup.skn";
}

int LineupMainFrame::partnerLimit() {
    // The larger limit is tested first: with both functions open the answer is 3, with
    // ONLINE_PARTNER_TWO alone it is 2, with neither it is 1.
    if (FunOpenData::isOpen(FunOpenConfig::ONLINE_PARTNER_THREE)) return 3;
    if (FunOpenData::isOpen(FunOpenConfig::ONLINE_PARTNER_TWO)) return 2;
    return 1;
}

LineupMainFrame::LineupMainFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : parent_(std::move(parent)) {
    // Until onSkin's second load reports, skin stays null: show() and align() return at once, and
    // update() does no more than keep the formation.
    skinLoad_ = ActiveSkinLoad::start(URL(), CLASS_NAME, [this](auto loaded) { onSkin(std::move(loaded)); });
}

LineupMainFrame::~LineupMainFrame() {
    // hide() also serves a window that was never built, since it drops the bus listeners before it
    // looks at skin.
    hide();
}

// The look popup's skin lives in the partner screens' shared movie, which
// comes in after the window's own; the window is built once both are in
// (the look popup stays empty without its own).
void LineupMainFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    // The callback holds its own reference to the loaded skin, which keeps it alive while the
    // second movie is on its way.
    shareLoad_ = std::make_unique<PopupSkinLoad>(LookFrame::URL(), std::string(LookFrame::CLASS_NAME),
                                                 [this, loaded](auto) {
                                                     // The order matters: build() makes lookBg_, which
                                                     // align() draws on, and touch_ and the child frames,
                                                     // which show() starts. Setting skin is what opens
                                                     // the null tests in those methods.
                                                     skin = loaded;
                                                     build();
                                                     align();
                                                     show();
                                                 });
}

void LineupMainFrame::build() {
    skin->setName("lineupMc");
    skin->setMouseEnabled(false);
    if (auto tab = skin->getChild<rt::MovieClip>("lineupBtn")) {
        tab->gotoAndStop(2);
        untouchable(tab);
    }
    // The guide's finger. It is kept as a member because removeFinger() takes it off the skin and
    // a later show() may put it back.
    slipMc_ = skin->getChild<rt::MovieClip>("slipMc");
    if (slipMc_) {
        untouchable(slipMc_);
        slipMc_->stop();
    }
    for (const char* name : {"teamStrengthTxt", "partnerNumTxt", "teamNumTxt"})
        untouchable(skin->getChildByName(name));
    auto listSkin = skin->getChild<rt::DisplayObjectContainer>("lineupListMc");
    lineupFrame =
        std::make_shared<LineupFrame>(listSkin ? listSkin : std::make_shared<rt::DisplayObjectContainer>());
    // The shape is shared with the look popup: the popup receives it here, and align() redraws it
    // at the stage's size.
    lookBg_ = std::make_shared<rt::Shape>();
    lookFrame = std::make_shared<LookFrame>(lookBg_);
    nineGridFrame = std::make_shared<NineGridFrame>(skin->getChild<rt::DisplayObjectContainer>("nineGridMc"));
    auto roleList = skin->getChild<rt::DisplayObjectContainer>("roleListMc");
    // The callback keeps a weak reference, so the team frame does not prolong the look popup's
    // life; once the popup is gone, a tap on a partner does nothing.
    std::weak_ptr<LookFrame> look = lookFrame;
    teamFrame =
        std::make_shared<TeamFrame>(roleList ? roleList : std::make_shared<rt::DisplayObjectContainer>(),
                                    [look](const std::shared_ptr<PartnerVO>& partner) {
                                        if (auto popup = look.lock()) popup->show(partner);
                                    });
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LineupMainFrame::onClick));
}

// The child frames are started first and then filled with the formation in use, so whatever was on
// view at the last hide() is replaced. The listeners added here must match those removed in
// hide().
void LineupMainFrame::show() {
    if (!skin) return;
    EventManager::addEventListener(UPDATE_FRAME, rt::listener(this, &LineupMainFrame::onUpdateFrame));
    EventManager::addEventListener(LineupData::UPDATE, rt::listener(this, &LineupMainFrame::onData));
    EventManager::addEventListener(SET_GRID_ENABLE, rt::listener(this, &LineupMainFrame::onGridEnable));
    EventManager::addEventListener(TOUCH_MOVE, rt::listener(this, &LineupMainFrame::onGridMove));
    EventManager::addEventListener(TOUCH_END, rt::listener(this, &LineupMainFrame::onGridEnd));
    touch_->start();
    if (auto parent = parent_.lock()) parent->addChild(skin);
    if (auto help = skin->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(CLASS_NAME, *help);
    lineupFrame->show();
    nineGridFrame->show();
    teamFrame->show();
    update(LineupData::usingLineup());
    // The finger plays while a task event is busy. HIDE_FINGER is listened to in that case alone,
    // though hide() removes the listener either way.
    if (TaskEventMain::isBusy && slipMc_) {
        skin->addChild(slipMc_);
        slipMc_->gotoAndPlay(1);
        EventManager::addEventListener(NineGridFrame::HIDE_FINGER,
                                       rt::listener(this, &LineupMainFrame::onHideFinger));
    } else {
        // On a first showing the finger is still on the skin from the movie and is taken off here;
        // on later ones removeFinger() finds it without a parent and returns.
        removeFinger();
    }
}

void LineupMainFrame::hide() {
    EventManager::removeEventListener(UPDATE_FRAME, rt::listener(this, &LineupMainFrame::onUpdateFrame));
    EventManager::removeEventListener(LineupData::UPDATE, rt::listener(this, &LineupMainFrame::onData));
    EventManager::removeEventListener(NineGridFrame::HIDE_FINGER,
                                      rt::listener(this, &LineupMainFrame::onHideFinger));
    EventManager::removeEventListener(SET_GRID_ENABLE, rt::listener(this, &LineupMainFrame::onGridEnable));
    EventManager::removeEventListener(TOUCH_MOVE, rt::listener(this, &LineupMainFrame::onGridMove));
    EventManager::removeEventListener(TOUCH_END, rt::listener(this, &LineupMainFrame::onGridEnd));
    // The listeners above go even without a skin; what follows needs the objects made in build().
    if (!skin) return;
    if (auto help = skin->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*help);
    touch_->stop();
    if (skin->parent()) skin->parent()->removeChild(skin.get());
    lineupFrame->hide();
    teamFrame->hide();
    nineGridFrame->hide();
    if (lookFrame) lookFrame->hide();
    // lineupVo is left set, which lets the close button send it after the window has been hidden.
    if (slipMc_) slipMc_->stop();
}

void LineupMainFrame::align() {
    if (!skin) return;
    // The skin is placed by its origin at the middle of the stage; the shift halves and drops the
    // remainder, so a width of 1135 gives 567.
    skin->setX(StageManager::width >> 1);
    skin->setY(StageManager::height >> 1);
    rt::Graphics& g = lookBg_->graphics();
    g.clear();
    g.beginFill(0x000000, 0.4);
    // The backdrop reaches one pixel past each edge: for a width of 960 it runs from -1 to 961.
    g.drawRect(-1, -1, StageManager::width + 2, StageManager::height + 2);
    g.endFill();
    lookFrame->align();
}

void LineupMainFrame::update(const std::shared_ptr<LineupVO>& vo) {
    // The formation is stored before the skin test and may be null, which the grid draws as nine
    // empty cells.
    lineupVo = vo;
    if (!skin) return;
    lineupFrame->updateFrame(vo);
    teamFrame->updateFrame(vo);
    nineGridFrame->update(vo);
    setHeader();
}

void LineupMainFrame::setHeader() {
    if (auto txt = skin->getChild<rt::TextField>("teamStrengthTxt"))
        txt->setHtmlText(headerText(MSG_STRENGTH, std::to_string(LineupData::getTeamStrengh())));
    if (auto txt = skin->getChild<rt::TextField>("partnerNumTxt"))
        txt->setHtmlText(headerText(MSG_PARTNERS, std::to_string(LineupData::getPartnerNumOnline()) + "/" +
                                                      std::to_string(partnerLimit())));
    if (auto txt = skin->getChild<rt::TextField>("teamNumTxt"))
        txt->setHtmlText(headerText(MSG_TEAMERS, std::to_string(LineupData::getTeamNumOnline()) + "/1"));
}

void LineupMainFrame::onUpdateFrame(const rt::Value& vo) {
    // A value that holds no LineupVO is ignored, and the formation on view stays.
    if (auto lineup = vo.native<LineupVO>()) update(lineup);
}

void LineupMainFrame::onData(const rt::Value&) {
    // New data redraws the formation on view, not the one in use, so the player is not thrown back
    // to another while looking; the one in use serves when none has been set.
    update(lineupVo ? lineupVo : LineupData::usingLineup());
}

void LineupMainFrame::onHideFinger(const rt::Value&) {
    removeFinger();
}

void LineupMainFrame::onGridEnable(const rt::Value& b) {
    // These three handlers let a drag that began outside the grid reach it; the grid follows drags
    // from its own cells through its own touch.
    nineGridFrame->setGridEnable(b.toBool());
}

void LineupMainFrame::onGridMove(const rt::Value& target) {
    nineGridFrame->touchMove(target.native<rt::DisplayObject>());
}

void LineupMainFrame::onGridEnd(const rt::Value& target) {
    nineGridFrame->touchEnd(target.native<rt::DisplayObject>());
}

// Taking the finger away sends what the guide had the player place.
void LineupMainFrame::removeFinger() {
    // With the finger already gone nothing is sent, so of several drops during the guide the first
    // one sends and the rest wait for another trigger. The grid marks the formation before it
    // raises HIDE_FINGER, so the send here includes that drop.
    if (!slipMc_ || !slipMc_->parent()) return;
    slipMc_->stop();
    slipMc_->parent()->removeChild(slipMc_.get());
    if (lineupVo) LineupData::sendChangeLineup(lineupVo);
}

void LineupMainFrame::onClick(const rt::Value& target) {
    // The touch may land on a part inside a button, so the walk climbs from the target until a
    // known name is met or the skin is reached.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            // The window is closed first and the edits go afterwards. done is called by the send's
            // callback, or at once when there is no formation to send, so the busy state begun
            // here is ended on both paths.
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            auto done = BusyReply::begin();
            if (lineupVo)
                LineupData::sendChangeLineup(lineupVo, [done] { done(); });
            else
                done();
            return;
        }
        if (name == "startBtn") {
            // The server answers with the formation as it holds it, so the
            // cells moved since the last send go first, or its answer would
            // put them back.
            if (lineupVo)
                LineupData::sendChangeLineup(lineupVo,
                                             [id = lineupVo->serverId] { LineupData::sendUseLineup(id); });
            return;
        }
        if (name == "helpBtn") {
            if (auto help =
                    std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
                help->update(HELP_ID);
            if (auto btn = skin->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*btn);
            return;
        }
    }
}
