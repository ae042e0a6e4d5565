/*
 * Turns a partner's catalogue row into text and clip frames, holding no state of its own. Each
 * function takes a null row and falls back to empty text, frame 1 or icon 0, so callers pass a
 * table lookup straight in. Child clips are found by name and skipped when the skin lacks them.
 */
#include "game/view/ui/active/partnerFrame/PartnerLook.h"

#include <charconv>

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/RecruitData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

std::string PartnerLook::qualityName(const MateRecruitTableVO* row) {
    if (!row) return "";
    return UiConfig::qualityText(row->name, row->quality);
}

// A null row still gives the white level and the trailing blank.
std::string PartnerLook::levelAndName(int lv, const MateRecruitTableVO* row) {
    return StringUtil::setColor("Lv." + std::to_string(lv), "#FFFFFF") + " " + qualityName(row);
}

int PartnerLook::tendencyFrame(const MateRecruitTableVO* row) {
    if (!row || row->attr.empty()) return 1;
    const std::string& text = row->attr.front();
    int id = 0;
    // from_chars leaves id at 0 when the text does not start with a number, and reads only the
    // leading digits otherwise: "12a" looks up 12. An id missing from ATTR_FRAME ends on frame 1.
    std::from_chars(text.data(), text.data() + text.size(), id);
    const auto frame = RecruitData::ATTR_FRAME.find(id);
    return frame == RecruitData::ATTR_FRAME.end() ? 1 : frame->second;
}

void PartnerLook::weaponAndTendency(rt::DisplayObjectContainer& skin, const MateRecruitTableVO* row) {
    if (auto weapon = skin.getChild<rt::MovieClip>("weaponStyleMc"))
        weapon->gotoAndStop(row ? row->skill : 1);
    if (auto attr = skin.getChild<rt::MovieClip>("attrMc")) attr->gotoAndStop(tendencyFrame(row));
}

void PartnerLook::drawCandidate(rt::DisplayObjectContainer& tile, const PartnerVO& vo, IconBitmap& portrait,
                                int& iconId) {
    const auto* row = MateRecruitTable::getTableVO(vo.tableId);
    // Both fightPlayerVO and its baseRoleVO must be set; only the catalogue row may be missing.
    const auto& base = *vo.fightPlayerVO->baseRoleVO;
    if (auto name = tile.getChild<rt::TextField>("nameTxt")) name->setHtmlText(qualityName(row));
    if (auto lv = tile.getChild<rt::TextField>("lvTxt")) lv->setText("Lv." + std::to_string(base.lv));
    if (auto strength = tile.getChild<rt::TextField>("strengthTxt"))
        strength->setText(LanguageConfig::getMsg(673) + " " + std::to_string(base.strength));
    weaponAndTendency(tile, row);
    if (auto aid = tile.getChildByName("aidMc")) aid->setVisible(vo.aidServerId != 0);
    const int icon = row ? row->icon : 0;
    // iconId belongs to the caller and must stay paired with this portrait. A kind missing from
    // the catalogue counts as icon 0, so the former picture is replaced once.
    if (icon != iconId) {
        iconId = icon;
        portrait.update(icon, {}, true);
    }
}
