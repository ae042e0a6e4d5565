/*
 * Wires the mission window's skin parts once in build and then runs on events: opened registers
 * the EscortData listeners and asks for the list, update hands each mission to its slot, and a tap
 * reaches select or accept through onClick. The tapped mission goes to rightSelectData, which
 * accept reads, and to EscortData::currentEscort, which EscortingFrame reads when it opens.
 * Accepting only sends the mission's id and changes nothing on screen but the marker. The runs
 * left are drawn in one place, updateSurplusNumber, on opening, on a data event and on selecting a
 * mission.
 */
#include "game/view/ui/active/escort/EscortFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/MarkupText.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/table/escort/EscortRewardTable.h"
#include "game/data/table/tableVO/EscortCaseItemTableVO.h"
#include "game/data/table/tableVO/EscortRewardTableVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/escort/EscortPiecesFrame.h"
#include "game/view/ui/active/escort/EscortText.h"
#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int MSG_CHOOSE_FIRST = 723, MSG_NO_RUNS = 724, MSG_NONE_LEFT = 725, MSG_FINISHED = 726,
              MSG_NEEDS_LEVEL = 205, MSG_LEVEL_UNIT = 99999;
constexpr std::string_view TILE = "tile_";
// Length of the progress bar's tween, in milliseconds.
constexpr double BAR_TWEEN_MS = 200;
// The runs-left digits beside their label in the window's top bar.
constexpr double ONE_DIGIT_X = 316, MORE_DIGITS_X = 316, DIGIT_STEP = 26, DIGIT_Y = -290;

// Writes to a named text field and quietly skips a missing container or field, so a skin without
// one of the texts still works.
void setText(const std::shared_ptr<rt::DisplayObjectContainer>& in, std::string_view name,
             const std::string& text, bool html = false) {
    if (!in) return;
    auto field = in->getChild<rt::TextField>(name);
    if (!field) return;
    if (html)
        field->setHtmlText(text);
    else
        field->setText(text);
}

// The slot number of a part named "tile_N", or -1.
int tileNumber(const std::string& name) {
    if (name.rfind(TILE, 0) != 0 || name.size() == TILE.size()) return -1;
    int n = 0;
    for (size_t i = TILE.size(); i < name.size(); ++i) {
        // The limit is tested before the next digit is added, so n stays at 10009 or less and
        // cannot overflow. "tile_12" gives 1, then 12; "tile_1x" gives -1.
        if (name[i] < '0' || name[i] > '9' || n > 1000) return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

}  // namespace

// EscortingFrame takes its skin from this same file, so a change here moves both windows.
std::string EscortFrame::skinUrl() {
    return Config::ASSET_UI_URL + "escort.skn";
}

EscortFrame::EscortFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

// The window can go away while it is still open, and the listeners are bound to this object, so
// they are taken off here as well as in closed. The touch exists only once build has run.
EscortFrame::~EscortFrame() {
    listen(false);
    if (touch_) touch_->stop();
}

void EscortFrame::build() {
    skin_->setName("escortWindowMc");
    digits_ = std::make_shared<DigitalButting>(skin_);
    digits_->setupPos(ONE_DIGIT_X, MORE_DIGITS_X, DIGIT_STEP, DIGIT_Y);
    if (auto tab = skin_->getChild<rt::MovieClip>("EscortBtn")) tab->gotoAndStop(2);
    marker_ = PublicAsset::iconSelected();
    if (auto marker = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(marker_)) {
        // The marker lies on top of the chosen slot; with its mouse input off it does not become
        // the target of a tap meant for the slot.
        marker->setMouseEnabled(false);
        marker->setMouseChildren(false);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(marker)) clip->stop();
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &EscortFrame::onClick));
    // Slots are numbered from 0 without gaps: the first missing number ends the search, so a skin
    // with tile_0, tile_1 and tile_3 yields two slots.
    for (int i = 0;; ++i) {
        auto slot = skin_->getChild<rt::DisplayObjectContainer>(std::string(TILE) + std::to_string(i));
        if (!slot) break;
        pieces_.push_back(std::make_shared<EscortPiecesFrame>(skin_, slot));
    }
    // epLen is a reference to EscortData::epLen, so this assignment tells the model how many
    // missions to fill. It has to happen before opened asks for the list.
    epLen = static_cast<int>(pieces_.size());
    // Created even when the panel or its proBar is missing, because select uses bar_ without
    // testing it.
    bar_ = std::make_unique<BaseProgressBar>();
    if (auto panel = selectMc())
        if (auto proBar = panel->getChild<rt::DisplayObjectContainer>("proBar"))
            bar_->setup(proBar->getChildByName("bar"), BAR_TWEEN_MS);
    if (auto help = skin_->getChild<rt::MovieClip>("helpBtn")) help->stop();
}

std::shared_ptr<rt::DisplayObjectContainer> EscortFrame::selectMc() const {
    return skin_ ? skin_->getChild<rt::DisplayObjectContainer>("selectMc") : nullptr;
}

// The button sits inside the level clip of the detail panel, so any missing link in that chain
// gives null, and callers must test for it.
std::shared_ptr<rt::MovieClip> EscortFrame::acceptBtn() const {
    auto panel = selectMc();
    auto level = panel ? panel->getChild<rt::MovieClip>("requairedLevel") : nullptr;
    return level ? level->getChild<rt::MovieClip>("acceptBtn") : nullptr;
}

// Adds or removes all four listeners together. The flag makes repeated calls harmless, so closed
// and the destructor may both call it with false.
void EscortFrame::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    EventManager::listen(EscortData::DATA_UPDATE_ESCORT_LIST, rt::listener(this, &EscortFrame::update), on);
    EventManager::listen(EscortData::DATA_UPDATE_ESCORT_SURPLUS_NUMBER,
                         rt::listener(this, &EscortFrame::updateSurplusNumber), on);
    EventManager::listen(EscortData::DATA_ESCORT_FINISH, rt::listener(this, &EscortFrame::onFinish), on);
    EventManager::listen(EscortData::DATA_ESCORT_SURPLUS_NUMBER_OVER,
                         rt::listener(this, &EscortFrame::onSurplusOver), on);
}

// Listeners go on before the list is asked for, so the answer finds update registered. The detail
// panel starts hidden, which accept reads as nothing chosen.
void EscortFrame::opened(rt::DisplayObjectContainer& host) {
    if (auto panel = selectMc()) panel->setVisible(false);
    listen(true);
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *help);
    touch_->start();
    host.addChild(skin_);
    updateSurplusNumber();
    EscortData::getEscortMissionList();
}

// Undoes opened and drops the selection. EscortData::currentEscort is left alone, since the run
// window still needs it after this one has closed.
void EscortFrame::closed() {
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*help);
    listen(false);
    removeMarker();
    rightSelectData = nullptr;
    touch_->stop();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void EscortFrame::update(const rt::Value&) {
    if (!skin_) return;
    // A new list may put other missions in the slots, so the old detail is hidden. rightSelectData
    // keeps its value, but accept refuses while the panel is hidden.
    if (auto panel = selectMc()) panel->setVisible(false);
    // Slots beyond the list stay empty; missions beyond the slots are not
    // offered.
    for (size_t i = 0; i < pieces_.size(); ++i) {
        pieces_[i]->update(i < EscortData::caseData.size() ? EscortData::caseData[i] : nullptr);
    }
}

void EscortFrame::onClick(const rt::Value& target) {
    // The tap may land on a part deep inside a button or slot, so the walk goes up from it until a
    // known name is met or the window's skin is reached.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (const int n = tileNumber(name); n >= 0) {
            // The part must be the slot itself and not merely carry a slot's name. Either way the
            // tap ends here.
            if (static_cast<size_t>(n) < pieces_.size() && at == pieces_[n]->skin().get()) select(n);
            return;
        }
        if (name == "acceptBtn") return accept();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, FrameClass::of<EscortFrame>());
            return;
        }
        if (name == "helpBtn") return help();
    }
    // A tap on no known part takes the marker off but leaves the panel and the selection, so the
    // mission can still be accepted.
    removeMarker();
}

// Fills the detail panel from the slot's mission. An empty slot changes nothing, so the former
// choice stays. The caller has checked that n is within pieces_.
void EscortFrame::select(size_t n) {
    const auto& piece = pieces_[n];
    auto panel = selectMc();
    if (!piece->data || !panel) return;
    if (auto marker = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(marker_)) {
        piece->skin()->addChild(marker_);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(marker)) clip->play();
    }
    const auto& mission = piece->data;
    rightSelectData = mission;
    EscortData::currentEscort = mission;
    panel->setVisible(true);
    setText(panel, "nameTxt", EscortText::missionName(*mission), true);
    MarkupText desc(mission->txt);
    setText(panel, "descTxt", desc.html(0, desc.text().size()), true);
    if (auto proBar = panel->getChild<rt::DisplayObjectContainer>("proBar"))
        setText(proBar, "escortProgressTxt", EscortText::route(0, mission->length, "  "));
    // A mission on offer has no steps done, so the bar is set straight to empty to match the
    // "0/length" text above.
    bar_->setFastProgress(0);
    auto level = panel->getChild<rt::MovieClip>("requairedLevel");
    if (!level) return;
    isOverLevel = piece->isOverLevel;
    // Frame 2 of the level clip names the level needed and frame 1 holds the accept button and the
    // gains. A mission above the player's level stops at frame 2, so the rest is not filled in.
    if (piece->isOverLevel) {
        level->gotoAndStop(2);
        setText(level, "requairedLevelTxt",
                StringUtil::setColor(LanguageConfig::getMsg(MSG_NEEDS_LEVEL), "#ff0000") +
                    StringUtil::setColor(std::to_string(mission->lv) + LanguageConfig::getMsg(MSG_LEVEL_UNIT),
                                         "#1EFF2E"),
                true);
        return;
    }
    // Frame 1 must be shown before updateSurplusNumber runs, because that method skips a button
    // that is not on the stage.
    level->gotoAndStop(1);
    updateSurplusNumber();
    // A hall or a reward row the tables do not know brings nothing.
    auto reward = EscortRewardTable::getData(LeagueBuildingData::buildingLv(ESCORT_HALL), mission->id);
    setText(level, "goldTxt", std::to_string(reward ? reward->wealth : 0));
    setText(level, "contributeTxt", std::to_string(reward ? reward->contribution : 0));
}

// Sends the chosen mission's id after two checks, each with its own message: a mission must be
// chosen with its panel visible, and at least one run must be left. The number of runs is not
// lowered here; it changes when the model announces it.
void EscortFrame::accept() {
    removeMarker();
    auto panel = selectMc();
    if (!panel || !panel->visible() || !rightSelectData) {
        Message::show(LanguageConfig::getMsg(MSG_CHOOSE_FIRST));
        return;
    }
    if (EscortData::escortingSurplusNumber <= 0) {
        Message::show(LanguageConfig::getMsg(MSG_NO_RUNS));
        return;
    }
    EscortData::sendAcceptEscort(rightSelectData->id);
}

void EscortFrame::help() {
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP_ID);
    // Opening the help also ends the hint light that opened may have put on the button.
    if (auto help = skin_->getChild<rt::MovieClip>("helpBtn")) {
        help->gotoAndPlay(1);
        HelpLight::remove(*help);
    }
    removeMarker();
}

// Serves as listener and as a direct call, and reads the number from EscortData, so the event's
// value is ignored. The digits are always refreshed, the button only when it is on the stage.
void EscortFrame::updateSurplusNumber(const rt::Value&) {
    if (!digits_) return;
    digits_->setNum(EscortData::escortingSurplusNumber);
    auto button = acceptBtn();
    // The button is on screen only on the panel's first frame.
    if (!button || !button->stage()) return;
    button->gotoAndStop(1);
    // With no runs left the button is greyed but still takes taps, and accept then answers with a
    // message. The empty list removes the grey once runs are available again.
    if (EscortData::escortingSurplusNumber <= 0)
        button->setFilters({UiConfig::DISABLE_CMF});
    else
        button->setFilters({});
}

void EscortFrame::onFinish(const rt::Value&) {
    Message::show(LanguageConfig::getMsg(MSG_FINISHED));
}

void EscortFrame::onSurplusOver(const rt::Value&) {
    Message::show(LanguageConfig::getMsg(MSG_NONE_LEFT));
}

// Takes the marker off whatever slot carries it and keeps the object for the next selection; does
// nothing when it is on no slot.
void EscortFrame::removeMarker() {
    if (marker_ && marker_->parent()) marker_->parent()->removeChild(marker_.get());
}
