/*
 * Fills one view with a partner's fight attributes and up to five fate seats, and opens a tip when
 * a seat is tapped. show attaches the skin, starts the touch and redraws from the partner it is
 * given; setFateIcon leaves the seated rows in relations_, and onClick finds them again by the
 * number in the seat's name. Drawing and tapping therefore share one rule: seat n stands for
 * relations_[n - 1]. hide stops the touch and detaches the skin, which is kept for the next show.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/LookAttr.h"

#include <charconv>

#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/RelationTips.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Value.h"

namespace {

constexpr std::string_view LABEL = "#ffc600", VALUE = "#ffffff";
constexpr int PICTURE_BOX = 80;

}  // namespace

LookAttr::LookAttr(std::shared_ptr<rt::DisplayObjectContainer> skin,
                   std::shared_ptr<rt::DisplayObjectContainer> parent)
    : skin_(std::move(skin)), parent_(parent) {
    // With an empty container in place of a null skin, skin_ can be used unchecked; the lookups
    // below then find no seats and later loops skip them.
    if (!skin_) skin_ = std::make_shared<rt::DisplayObjectContainer>();
    for (int n = 1; n <= FATE_SEATS; ++n) {
        Seat& seat = seats_[n];
        seat.skin = skin_->getChild<rt::DisplayObjectContainer>(std::string(FATE_NAME) + std::to_string(n));
        if (!seat.skin) continue;
        // A tap reports the seat, whatever part of it the finger is on.
        seat.skin->setMouseChildren(false);
        seat.holder = seat.skin->getChild<rt::DisplayObjectContainer>("iconMc");
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LookAttr::onClick));
}

LookAttr::~LookAttr() {
    if (touch_) touch_->stop();
}

std::string LookAttr::percent(double hundredths) {
    return rt::Value(hundredths / 100).toString();
}

// One pass puts partner fates in at the front and attribute fates at the back. With A and C as
// partner fates, a list of A, B, C, D comes out as C, A, B, D. The rows are borrowed from
// MateRelationTable, not owned.
std::vector<const MateRelationTableVO*> LookAttr::fateOrder(const MateRecruitTableVO& kind) {
    std::vector<const MateRelationTableVO*> order;
    for (const std::string& id : kind.relationId) {
        const MateRelationTableVO* row = MateRelationTable::getTableVO(id);
        if (!row) continue;
        if (row->mateId != 0)
            order.insert(order.begin(), row);
        else
            order.push_back(row);
    }
    return order;
}

void LookAttr::show(const std::shared_ptr<PartnerVO>& vo) {
    vo_ = vo;
    if (auto parent = parent_.lock()) parent->addChild(skin_);
    skin_->setVisible(true);
    touch_->start();
    // Both draw steps read through vo_, so a null partner ends here, with the view attached and
    // its touch running.
    if (!vo_) return;
    drawAttr();
    setFateIcon();
}

void LookAttr::hide() {
    touch_->stop();
    // LookFrame also calls this while the view is not attached, hence the parent check.
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void LookAttr::drawAttr() {
    const FightRoleBaseVO& role = *vo_->fightPlayerVO;
    // Writes one line as coloured label, coloured value and tail, the tail staying outside the
    // value's colour. A field the skin does not have is skipped.
    auto put = [this](std::string_view part, int msg, const std::string& value, std::string_view tail = {}) {
        auto field = skin_->getChild<rt::TextField>(part);
        if (!field) return;
        field->setHtmlText(StringUtil::setColor(LanguageConfig::getMsg(msg) + "：", LABEL) +
                           StringUtil::setColor(value, VALUE) + std::string(tail));
    };
    put("hpTxt", 278, std::to_string(role.hp));
    put("rageTxt", 385, std::to_string(role.maxMp));
    put("normalAttTxt", 280, std::to_string(role.normalAtt));
    put("magicAttTxt", 281, std::to_string(role.magicAtt));
    put("normalDefTxt", 282, std::to_string(role.normalDef));
    put("magicDefTxt", 283, std::to_string(role.magicDef));
    put("agileTxt", 286, std::to_string(role.agile));
    // Block and crit are held in hundredths of a percent: 550 is drawn as 5.5 and the tail adds
    // the sign.
    put("blockTxt", 291, percent(role.block), "%");
    put("critTxt", 292, percent(role.crit), "%");
    put("rageAddTxt", 419, std::to_string(role.rageAdd));
    if (auto field = skin_->getChild<rt::TextField>("scoreTxt"))
        field->setText(std::to_string(role.strength()));
}

void LookAttr::setFateIcon() {
    const MateRecruitTableVO* kind = MateRecruitTable::getTableVO(vo_->tableId);
    // A partner kind without a table row gives no fates, which hides the seats below.
    relations_ = kind ? fateOrder(*kind) : std::vector<const MateRelationTableVO*>{};
    // The cut is made at the end of the order, so attribute fates are the first to be dropped.
    if (relations_.size() > FATE_SEATS) relations_.resize(FATE_SEATS);
    for (int n = 1; n <= FATE_SEATS; ++n) {
        Seat& seat = seats_[n];
        if (!seat.skin) continue;
        const bool shown = n <= static_cast<int>(relations_.size());
        seat.skin->setVisible(shown);
        if (!shown) continue;
        const MateRelationTableVO& fate = *relations_[n - 1];
        auto name = seat.skin->getChild<rt::TextField>("nameTxt");
        if (fate.mateId != 0) {
            const MateRecruitTableVO* mate = MateRecruitTable::getTableVO(fate.mateId);
            if (name)
                name->setHtmlText(mate ? UiConfig::qualityText(mate->name, mate->quality) : std::string());
            if (!seat.holder) continue;
            auto picture = std::dynamic_pointer_cast<IconBitmap>(seat.picture);
            // There is no bitmap on the first partner fate of a seat, or after an attribute fate.
            // The holder is then emptied and a new bitmap set at 40, 40, the middle of the 80 box;
            // otherwise the last one is reused.
            if (!picture) {
                seat.holder->removeChildren();
                picture = std::make_shared<IconBitmap>(PICTURE_BOX, PICTURE_BOX);
                picture->setX(PICTURE_BOX / 2);
                picture->setY(PICTURE_BOX / 2);
                seat.picture = picture;
                seat.holder->addChild(picture);
            }
            picture->setSmoothing(true);
            if (mate) picture->update(mate->icon, {}, true);
        } else {
            if (name) name->setText("");
            if (!seat.holder) continue;
            seat.holder->removeChildren();
            // The bitmap has just left the holder, so the reference goes too. If it were kept, the
            // next partner fate would update a picture that is no longer attached.
            seat.picture.reset();
            auto picture = rt::ClassRegistry::instance().create(std::string(ATTR_ICON_CLASS) +
                                                                std::to_string(fate.attr));
            if (picture) seat.holder->addChild(picture);
        }
    }
}

void LookAttr::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name.rfind(FATE_NAME, 0) != 0) continue;
        int n = 0;
        const char* begin = name.data() + FATE_NAME.size();
        // The digits after the prefix give the seat: fate3 gives 3. Without digits n stays 0 and
        // the range check drops the tap, as it does for a number past the last fate.
        std::from_chars(begin, name.data() + name.size(), n);
        if (n < 1 || n > static_cast<int>(relations_.size())) return;
        // The seat's bottom left corner, taken from its parent's coordinates to global ones.
        rt::Point p = at->parent() ? at->parent()->localToGlobal({at->x(), at->y() + at->height()})
                                   : rt::Point{at->x(), at->y() + at->height()};
        const auto& root = ViewManager::ALL_LAYER;
        // Undoes the scale of the layers, so a global x of 300 at scale 1.5 becomes 200. A zero
        // scale is passed over because it cannot be divided by.
        if (root && root->scaleX() != 0) p.x /= root->scaleX();
        if (root && root->scaleY() != 0) p.y /= root->scaleY();
        if (!tips_) tips_ = std::make_shared<RelationTips>();
        tips_->show(*relations_[n - 1], static_cast<int>(p.x), static_cast<int>(p.y));
        return;
    }
}
