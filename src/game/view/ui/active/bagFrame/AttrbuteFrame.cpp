/*
 * Writes the player's attributes into text fields, driven by one table that ties each field to its
 * value, its update event and its tip button. init() must come first, as it supplies the skin and
 * builds the touch. show() registers for the table's events and writes every line; after that an
 * event rewrites the whole panel until hide() removes the listeners. A tap on a button looks up
 * its row in the same table and shows the tip text.
 */
#include "game/view/ui/active/bagFrame/AttrbuteFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/manager/store/LanguageManager.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/tips/SmallTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

// One row of the panel. A new attribute needs just a new entry, since the loops for events,
// drawing and taps run over the whole table.
struct Line {
    const char* txt;
    int label;  // message id; 0 for the plain power score
    // A plain function pointer, so a lambda in the table must return exactly double; that is why
    // the integer getters are wrapped in double(...).
    double (*value)();
    bool percent;
    std::string_view event;
    const char* btn;  // null for none
    int tip;
};

// Block and critical-hit chance are held in hundredths of a percent.
const Line LINES[] = {
    {"hpTxt", 278, [] { return double(PlayerData::maxHp()); }, false, PlayerData::HP_UPDATE, "hpBtn", 7},
    {"normalAttTxt", 280, [] { return double(PlayerData::normalAtt()); }, false,
     PlayerData::NORMAL_ATT_UPDATE, "normalAttBtn", 11},
    {"magicAttTxt", 281, [] { return double(PlayerData::magicAtt()); }, false, PlayerData::MAGIC_ATT_UPDATE,
     "magicAttBtn", 12},
    {"normalDefTxt", 282, [] { return double(PlayerData::normalDef()); }, false,
     PlayerData::NORMAL_DEF_UPDATE, "normalDefBtn", 13},
    {"magicDefTxt", 283, [] { return double(PlayerData::magicDef()); }, false, PlayerData::MAGIC_DEF_UPDATE,
     "magicDefBtn", 14},
    {"mpTxt", 385, [] { return double(PlayerData::maxRage()); }, false, PlayerData::MAX_RAGE_UPDATE, "mpBtn",
     15},
    {"practiceTxt", 297, [] { return double(PlayerData::practice()); }, false, PlayerData::PRACTICE_UPDATE,
     "practiceBtn", 28},
    {"geTxt", 676, [] { return double(PlayerData::ge()); }, false, PlayerData::GE_UPDATE, "geBtn", 25},
    {"agileTxt", 286, [] { return double(PlayerData::agile()); }, false, PlayerData::AGILE_UPDATE, "agileBtn",
     17},
    {"blockTxt", 291, [] { return PlayerData::block() / 100; }, true, PlayerData::BLOCK_UPDATE, "blockBtn",
     22},
    {"critTxt", 292, [] { return PlayerData::crit() / 100; }, true, PlayerData::CRIT_UPDATE, "critBtn", 23},
    {"mpAddTxt", 419, [] { return double(PlayerData::mpAdd()); }, false, PlayerData::RAGE_ADD_UPDATE,
     "mpAddBtn", 16},
    {"scoreTxt", 0, [] { return double(PlayerData::score()); }, false, PlayerData::STRENGTH_UPDATE, nullptr,
     0},
};

// A block value of 1250 arrives here as 12.5 and is written "12.5"; a value that is not a
// percentage loses any fraction, so 99.9 would become "99".
std::string number(double v, bool percent) {
    // Whole values as integers; the chances in their shortest decimal form.
    return percent ? rt::Value(v).toString() : std::to_string(static_cast<long long>(v));
}

}  // namespace

AttrbuteFrame::~AttrbuteFrame() {
    if (touch_) touch_->stop();
}

std::string AttrbuteFrame::lineText(size_t i) {
    // An index past the table gives an empty text instead of reading beyond its end.
    if (i >= std::size(LINES)) return {};
    const Line& line = LINES[i];
    const std::string value = number(line.value(), line.percent);
    // A row with label 0 returns the bare number with no markup: a score of 5300 is "5300". Other
    // rows get a gold label and a white value, and the percent sign follows outside the white
    // part.
    if (!line.label) return value;
    return "<font color='#FFC600'>" + LanguageConfig::getMsg(line.label) + "：</font><font color='#FFFFFF'>" +
           value + "</font>" + (line.percent ? "%" : "");
}

void AttrbuteFrame::init(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                         const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    skin_ = skin;
    // Kept as a weak pointer, so the panel doesn't keep its parent alive; show() has to lock it.
    parent_ = parent;
    if (!skin_) return;
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &AttrbuteFrame::onClick));
}

void AttrbuteFrame::show() {
    if (!skin_) return;
    touch_->start();
    auto parent = parent_.lock();
    // A skin that already has a parent stays where it is, so a repeated show() doesn't move it to
    // the top.
    if (parent && !skin_->parent()) parent->addChild(skin_);
    for (const Line& line : LINES)
        EventManager::addEventListener(line.event, rt::listener(this, &AttrbuteFrame::onEvent));
    // Changes made while the panel was hidden sent no event to it, so the lines may be out of date
    // and are all written again.
    for (size_t i = 0; i < std::size(LINES); ++i) refresh(i);
}

void AttrbuteFrame::hide() {
    if (!skin_) return;
    // The skin is taken from whatever container holds it now, which need not be the parent given
    // to init().
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    touch_->stop();
    for (const Line& line : LINES)
        EventManager::removeEventListener(line.event, rt::listener(this, &AttrbuteFrame::onEvent));
}

// The events carry no name of their own to the listener, and a rewrite is
// cheap: every line is written from the current values.
void AttrbuteFrame::onEvent(const rt::Value&) {
    for (size_t i = 0; i < std::size(LINES); ++i) refresh(i);
}

void AttrbuteFrame::refresh(size_t i) {
    auto field = skin_->getChild<rt::TextField>(LINES[i].txt);
    // A skin without this field just leaves the line out.
    if (!field) return;
    // The same test as in lineText(): only a labelled line contains markup, so the bare score is
    // set as plain text.
    if (LINES[i].label) {
        field->setHtmlText(lineText(i));
    } else {
        field->setText(lineText(i));
    }
    UiConfig::setTextFont(*field);
}

void AttrbuteFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !touch_) return;
    for (const Line& line : LINES) {
        // The null check has to come before the comparison, because comparing a string with a null
        // pointer is undefined. The score row has no button and is passed over here.
        if (!line.btn || object->name() != line.btn) continue;
        const std::string text = LanguageManager::tip(line.tip);
        // Turns stage pixels into layer units, with 1 in place of a missing or zero scale. At
        // scale 1.5 a tap at x 300 gives 200, and OX moves the tip to 210, just beside the finger.
        const double sx =
            ViewManager::ALL_LAYER && ViewManager::ALL_LAYER->scaleX() ? ViewManager::ALL_LAYER->scaleX() : 1;
        const double sy =
            ViewManager::ALL_LAYER && ViewManager::ALL_LAYER->scaleY() ? ViewManager::ALL_LAYER->scaleY() : 1;
        SmallTips::show("<font size='18' color='#ffc600'>" + text + "</font>", touch_->stageX / sx + OX,
                        touch_->stageY / sy + OY);
        return;
    }
}
