/*
 * Draws one skill book's study state and starts the two actions on it, studying and boosting.
 * update() stores the book in skillVO and redraws everything from its table row, and study() and
 * addRate() later act on that stored book. Both drawing and studying ask
 * SkillStyleData::getStudyError, so the grey button and the refusal message follow the same rule.
 * Replies and prompts arrive through callbacks, by which time another book may be selected.
 */
#include "game/view/ui/active/retreatFrame/DescFrame.h"

#include <optional>

#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace retreat {

namespace {

constexpr double BAR_TWEEN_MS = 300;
constexpr int MSG_RAISE_TO = 955, MSG_PRACTICE = 956, MSG_PRACTICE_UP = 954, MSG_LEVEL = 99999,
              MSG_STUDIED = 957, MSG_LEARNED = 958, MSG_ADDED = 959, MSG_FAILED = 960, MSG_BOOSTED = 961,
              MSG_SPEND = 428, MSG_BOOST_TO = 962, MSG_BOOST_DONE = 963;

std::string white(std::string_view text) {
    return SkillText::font("#FFFFFF", text);
}

}  // namespace

DescFrame::DescFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                     const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : skin_(skin), parent_(parent) {
    if (!skin_) return;
    if (auto proBar = skin_->getChild<rt::DisplayObjectContainer>("proBar")) {
        bar_ = std::make_shared<BaseProgressBar>();
        bar_->setup(proBar->getChildByName("bar"), BAR_TWEEN_MS);
    }
    // The panel starts off the window, and update() attaches it once there is a book to show.
    SkillText::detach(skin_);
}

DescFrame::~DescFrame() = default;

// Adds the table's base rate, the optional boost and the VIP allowance as fractions, then turns
// the sum into percent. A missing table row counts as a base of 0.
int DescFrame::rateOf(const SkillVO& vo, bool boosted) {
    auto row = SkillTable::getStyleMainTableVO(vo.tableId);
    double rate = row ? row->getRate : 0;
    if (boosted) rate += ADD_RATE;
    rate += VipTable::allowance(&VipTableVO::studyRate, VipData::lv);
    // The cast drops the fraction, so 0.456 gives 45. A base of 0.5 with the boost of 0.15 and an
    // allowance of 0.4 makes 1.05, which is capped at 100.
    const int percent = static_cast<int>(rate * 100);
    return percent > 100 ? 100 : percent;
}

void DescFrame::update(const std::shared_ptr<SkillVO>& vo) {
    // Stored before the checks, so after a null update study() and addRate() find no book and do
    // nothing.
    skillVO = vo;
    auto row = vo ? SkillTable::getStyleMainTableVO(vo->tableId) : nullptr;
    if (!skin_ || !row) {
        SkillText::detach(skin_);
        return;
    }
    SkillText::set(skin_, "nameTxt", SkillText::qualityName(row->name, row->quality), true);
    // A row with getTimes of 0 shows an empty bar and avoids a division by zero. The cast keeps 3
    // of 4 at 0.75, where integer division would give 0.
    if (bar_) bar_->setProgress(row->getTimes > 0 ? static_cast<double>(vo->studyNum) / row->getTimes : 0);
    SkillText::set(skin_->getChild<rt::DisplayObjectContainer>("proBar"), "txt",
                   std::to_string(vo->studyNum) + "/" + std::to_string(row->getTimes));
    // The description is the table's own markup; the style names are texts.
    std::string desc = StringUtil::trim(row->txt);
    // The slot number ties together the row's style ids, the book's style levels and STYLE_NAME,
    // so all three must keep the same order. A style id of 0 marks an empty slot and adds no line.
    for (int i = 0; i < 6; ++i) {
        if (row->styleList[i] == 0) continue;
        auto style = StyleTable::getTable(row->styleList[i], vo->styleLvList[i]);
        desc += "<br>" + LanguageConfig::getMsg(STYLE_NAME[i]) + ":  " +
                StringUtil::escapeHtml(style ? style->name : "");
    }
    SkillText::set(skin_, "descTxt", desc, true);
    // Reaching the needed level exactly is enough, and the same holds for practice below.
    const bool roomOk = MyRegData::getBuildingLv(SkillStyleData::RETREAT_BUILDING) >= row->needRoomLv;
    const std::string level = std::to_string(row->needRoomLv) + LanguageConfig::getMsg(MSG_LEVEL);
    const std::string roomLine = roomOk ? white(LanguageConfig::getMsg(MSG_RAISE_TO) + level)
                                        : SkillText::font("#FF0000", LanguageConfig::getMsg(MSG_RAISE_TO)) +
                                              SkillText::font("#22FF2E", level);
    const bool practiceOk = PlayerData::practice() >= row->needPractice;
    const std::string practiceLine =
        SkillText::font(practiceOk ? "#FFFFFF" : "#FF0000",
                        LanguageConfig::getMsg(MSG_PRACTICE) + std::to_string(row->needPractice));
    auto deside = skin_->getChild<rt::MovieClip>("desideMc");
    // Only the building level and practice choose the frame. Too few learn points leave frame 1 in
    // place and merely turn the cost red.
    if (roomOk && practiceOk) {
        // The frame is set before its fields are filled: learnTxt and rateTxt are written with
        // frame 1, buildLvTxt and needPracticeTxt with frame 2.
        if (deside) deside->gotoAndStop(1);
        SkillText::set(deside, "learnTxt",
                       SkillText::font(PlayerData::learn() < row->getLearn ? "#FF0000" : "#FFFFFF",
                                       std::to_string(row->getLearn)),
                       true);
        SkillText::set(deside, "rateTxt", std::to_string(rateOf(*vo, vo->addRate)) + "%");
        SkillText::set(skin_, "practiceUpTxt",
                       LanguageConfig::getMsg(MSG_PRACTICE_UP) + " " + std::to_string(row->getPractice));
    } else {
        if (deside) deside->gotoAndStop(2);
        SkillText::set(deside, "buildLvTxt", roomLine, true);
        SkillText::set(deside, "needPracticeTxt", practiceLine, true);
        // This text lies on the panel, not in desideMc, so the frame change does not remove it.
        // Without clearing, the gain of the book shown before would remain.
        SkillText::set(skin_, "practiceUpTxt", "");
    }
    // Greyed, the button still takes taps and toasts the refusal.
    if (auto btn = skin_->getChild<TouchBtn>("studyBtn"))
        btn->setDisable(SkillStyleData::getStudyError(*vo).has_value());
    // The parent is held weakly, so nothing is attached once the window's skin is gone. A panel
    // already on display is left where it is.
    auto parent = parent_.lock();
    if (parent && !skin_->parent()) parent->addChild(skin_);
}

void DescFrame::study() {
    if (!skillVO) return;
    if (auto refusal = SkillStyleData::getStudyError(*skillVO)) {
        Message::show(*refusal);
        return;
    }
    auto row = SkillTable::getStyleMainTableVO(skillVO->tableId);
    if (!row) return;
    // The id and name are copied because the reply may come after the selection has changed. The
    // callback captures no pointer to the panel either.
    const int tableId = skillVO->tableId;
    const std::string name = row->name;
    auto done = BusyReply::begin(0);
    // The cost is taken off locally before the request goes out, so the points already read lower
    // while the reply is pending.
    PlayerData::setLearn(PlayerData::learn() - row->getLearn);
    SkillStyleData::study(*skillVO, [done, tableId, name](int r) {
        // When done() returns false the reply is dropped without a message.
        if (!done()) return;
        // Any result other than 1 is a failure. On success, a book still in noUseObj has only
        // advanced, while one no longer there has been learned and is announced by name.
        if (r != 1) {
            Message::show(LanguageConfig::getMsg(MSG_FAILED));
        } else if (SkillStyleData::noUseObj.count(tableId)) {
            Message::show(LanguageConfig::getMsg(MSG_STUDIED));
        } else {
            Message::show(StringUtil::compose(LanguageConfig::markup(MSG_LEARNED), name, ",",
                                              LanguageConfig::markup(MSG_ADDED)));
        }
    });
}

void DescFrame::addRate() {
    if (!skillVO) return;
    if (skillVO->addRate) {
        Message::show(LanguageConfig::getMsg(MSG_BOOSTED));
        return;
    }
    // The flag is static, so ticking the box for one book skips the prompt for the others too.
    if (isNotPrompt) return doAddRate();
    // The prompt quotes the rate with the boost included, not the present one.
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(MSG_SPEND), SkillStyleData::ADD_RATE_SPEND,
                            LanguageConfig::markup(MSG_BOOST_TO), rateOf(*skillVO, true), "%?"),
        [this](bool ok, std::optional<bool> box) {
            // Declining leaves isNotPrompt unchanged. On consent, a missing box value counts as
            // not ticked, so the prompt appears again next time.
            if (!ok) return;
            isNotPrompt = box.value_or(false);
            doAddRate();
        },
        true, true, true);
}

void DescFrame::doAddRate() {
    // Checked again because the book may have been deselected while the prompt was open. The boost
    // goes to the book selected at the moment of the answer.
    if (!skillVO) return;
    if (PlayerData::rmb() < SkillStyleData::ADD_RATE_SPEND) {
        RechargePrompt::show();
        return;
    }
    SkillStyleData::addStudyRate(skillVO->tableId);
    Message::show(LanguageConfig::getMsg(MSG_BOOST_DONE));
}

}  // namespace retreat
