/*
 * Keeps a wild NPC in the scene while it is near the view centre, and answers taps on it. start
 * places the view and runs the first range test; record updates and tile changes then repeat that
 * test. Out of range the view leaves the scene, and in a region other than the player's it also
 * has its record deleted, which comes back as dispose. Taps are sorted by the static onClickS from
 * the record alone; box taps go through a confirm dialog to openBox or openMateEquBox, which check
 * the keys before they ask the server.
 */
#include "game/view/game/active/WildNpcView.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/map/MapUtil.h"
#include "game/data/map/MapWildNpcInfo.h"
#include "game/data/map/RegData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/server/pack/WildPack.h"
#include "game/view/game/active/ActiveLayer3d.h"
#include "game/view/game/active/RoleIcon.h"
#include "game/view/game/manager/WildNpcManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/npc/WildDialogFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/loop/Random.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int MSG_REFRESH_LATER = 395;
constexpr int MSG_FIGHTING = 396;
constexpr int MSG_BOX_OPENED = 397;
constexpr int MSG_KEY_SOURCE = 398;
constexpr int MSG_SPEND = 399;
constexpr int MSG_KEYS_TO_OPEN = 400;
constexpr int MSG_NO_BOX = 256;
constexpr int MSG_MATE_BOX_OPENED = 257;
constexpr int MSG_NOT_OPEN = 99996;
constexpr int MSG_NO_KEYS = 99988;

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

}  // namespace

// A listed 6 and the fallback 6 look alike to the caller: style 64 and an unlisted style 50 both
// give 6.
int WildNpcView::dirOf(int styleId) {
    for (const auto& [style, dir] : DIR_LIST) {
        if (style == styleId) return dir;
    }
    return 6;
}

rt::TextFormat WildNpcView::TEXT_FORMAT() {
    return BaseRole::TEXT_FORMAT();
}

WildNpcView::WildNpcView(std::shared_ptr<MapWildNpcInfo> record)
    : info(std::move(record)),
      onUpdate_(rt::listener(this, &WildNpcView::onUpdate)),
      onTile_(rt::listener(this, &WildNpcView::onTile)) {
    // The record must not be null, and the member is used here because the parameter has been
    // moved from.
    info->addEventListener(MapWildNpcInfo::UPDATE, onUpdate_);
}

WildNpcView::~WildNpcView() {
    if (info) info->removeEventListener(MapWildNpcInfo::UPDATE, onUpdate_);
    EventManager::removeEventListener(MapData::TILE_CHANGE, onTile_);
}

void WildNpcView::start() {
    mouseEnabled = true;
    x = info->x;
    y = info->y;
    testAlpha();
    rt::TextField& field = nameField();
    rt::TextFormat format = TEXT_FORMAT();
    format.color = UiConfig::qualityToColor(info->quality);
    field.setDefaultTextFormat(format);
    field.setText(info->name);  // plain text, never read as markup
    nameSp_->setup2d(field);
    EventManager::addEventListener(MapData::TILE_CHANGE, onTile_);
    // False means that this first test never deletes the record, however far away the NPC is.
    test(false);
}

// --- Visibility ---

void WildNpcView::test(bool dropWhenAway) {
    if (disposed_) return;
    const double dx = std::trunc(std::abs(MapData::centerX() - x));
    const double dy = std::trunc(std::abs(MapData::centerY() - y));
    // At or past the centre in y the limit grows by NO_SHOW_HEIGHT; before it, NO_SHOW_Y() alone
    // counts.
    const double lower = MapData::centerY() <= y ? NO_SHOW_HEIGHT : 0;
    if (dx < NO_SHOW_X() && dy < NO_SHOW_Y() + lower) {
        const std::string_view action = info->state == MapWildNpcInfo::STATE_DEAD ? DEAD : STAND;
        // The facing is chosen only while the icon has no look yet. Later passes reuse currentDir,
        // or an NPC turned at random from 6 to 4 could flip at the next tile change.
        if (!roleIcon_->isSetInfo) {
            setInfo(info->styleId, 0);
            int dir = dirOf(info->styleId);
            if (dir == 6 && rt::Random::next() < 0.5) dir = 4;
            gotoAction(dir, action, true);
        } else {
            gotoAction(currentDir, action);
        }
        // The first test adds the view in any case, later ones only when it has no parent, so a
        // tile change does not add a view again that is already in the scene.
        if ((!dropWhenAway || !parent()) && MapData::state == MapData::WORLD && ActiveLayer3d::instance)
            ActiveLayer3d::instance->addAndSortRole(*this);
        if (info->state == MapWildNpcInfo::STATE_FIGHTING) {
            setForks();
        } else {
            hideForks();
        }
        return;
    }
    if (parent()) parent()->removeChild(this);
    if (!dropWhenAway) return;
    const MapUtil::GridPoint reg = MapUtil::WPointToReg(x, y);
    // In the player's own region the record and this view live on outside the scene, so a later
    // tile change can bring the NPC back.
    if (reg.x == MapData::worldXY.regX && reg.y == MapData::worldXY.regY) return;
    MapRoleData::delWildFromXY(info->x, info->y);  // disposes this view through the manager
}

void WildNpcView::onUpdate(const rt::Value&) {
    test(true);
    if (!disposed_) dispatchEvent(INFO_UPDATE, true);
}

void WildNpcView::onTile(const rt::Value&) {
    test(true);
}

// --- Taps ---

void WildNpcView::onClick() {
    onClickS(info);
}

void WildNpcView::onClickS(const std::shared_ptr<MapWildNpcInfo>& info) {
    if (!info) return;
    switch (info->type) {
        case MapWildNpcInfo::WILD:
            // Set before the state is looked at, so it names the tapped NPC even when only a
            // message follows.
            WildNpcManager::currentInfo = info;
            if (info->state == MapWildNpcInfo::STATE_DEAD) {
                Message::show(msg(MSG_REFRESH_LATER));
            } else if (info->state == MapWildNpcInfo::STATE_FIGHTING) {
                Message::show(msg(MSG_FIGHTING));
            } else if (info->state == MapWildNpcInfo::STATE_NORMAL) {
                PopupLayer::show(FrameClass::of<WildDialogFrame>());
            }
            return;
        case MapWildNpcInfo::BOX:
            if (info->state == MapWildNpcInfo::STATE_DEAD) {
                Message::show(msg(MSG_BOX_OPENED));
            } else if (info->state == MapWildNpcInfo::STATE_NORMAL) {
                // The lambda holds its own reference, so the record outlives a removal from the
                // map while the question is open. A box in STATE_FIGHTING matches neither branch,
                // and a tap on it does nothing.
                NormalWarn::show(boxText(*info), [info](bool ok, std::optional<bool>) {
                    if (ok) openBox(info);
                });
            }
            return;
        case MapWildNpcInfo::MATE_EQU_BOX:
            // The feature lock comes before the state: while the feature is closed, an opened box
            // shows the lock toast too.
            if (!FunOpenData::isOpen(MATE_EQUIP_BOX)) {
                FunLockToast::show(MATE_EQUIP_BOX);
            } else if (info->state == MapWildNpcInfo::STATE_DEAD) {
                Message::show(msg(MSG_MATE_BOX_OPENED));
            } else if (info->state == MapWildNpcInfo::STATE_NORMAL) {
                NormalWarn::show(boxText(*info), [info](bool ok, std::optional<bool>) {
                    if (ok) openMateEquBox(info);
                });
            }
            return;
        case MapWildNpcInfo::ADVENTURE:
            Message::show(msg(MSG_NOT_OPEN));
            return;
        default:
            return;
    }
}

std::string WildNpcView::boxText(const MapWildNpcInfo& info) {
    // The dialog reads markup: the server's box name is escaped.
    return StringUtil::escapeHtml(msg(MSG_SPEND)) + std::to_string(info.needKey) +
           StringUtil::escapeHtml(msg(MSG_KEYS_TO_OPEN)) + StringUtil::escapeHtml(info.name) + "?" +
           "<FONT COLOR=\"#1EFF00\">" + StringUtil::escapeHtml(msg(MSG_KEY_SOURCE)) + "</FONT>";
}

// Tells the player itself when keys are short, so callers just return. With needKey 3, exactly 3
// keys pass and 2 do not.
bool WildNpcView::hasKeys(const MapWildNpcInfo& info) {
    if (ItemData::getItemNum(KEY_ITEM) >= info.needKey) return true;
    Message::show(msg(MSG_NO_KEYS));
    return false;
}

void WildNpcView::openBox(const std::shared_ptr<MapWildNpcInfo>& info) {
    if (!hasKeys(*info)) return;
    // The wait is set up before the request goes out, so the reply finds its handler in place.
    BusyReply::wait(WildPack::eventOf(WildPack::OPEN_BOX), [](const rt::Value& reply) {
        // A first element that is not an integer becomes -1, which matches no code below, and
        // nothing is shown.
        const int code = reply[0].isInt() ? reply[0].toInt() : -1;
        if (code == 0) {
            Reward::rewardEffect(reply[1]);
        } else if (code == 1) {
            Message::show(msg(MSG_NO_BOX));
        } else if (code == 2) {
            Message::show(msg(MSG_BOX_OPENED));
        }
    });
    WildPack::openBox(info->x, info->y);
}

void WildNpcView::openMateEquBox(const std::shared_ptr<MapWildNpcInfo>& info) {
    if (!hasKeys(*info)) return;
    const MapUtil::GridPoint reg = MapUtil::WPointToReg(info->x, info->y);
    const auto region = RegData::getReg(reg.x, reg.y);
    auto finish = BusyReply::begin();
    MateEquipData::openMateEquBox(int(info->x), int(info->y), region ? region->uid : 0,
                                  [finish](const std::string& text) {
                                      // finish runs before the text is looked at, so it is called
                                      // for an empty text too; when it returns false the text is
                                      // not shown.
                                      if (!finish()) return;
                                      if (!text.empty()) Message::show(text);
                                  });
}

// --- Disposal ---

void WildNpcView::dispose() {
    if (disposed_) return;
    // Set before DEL goes out, so a listener that leads back here returns at once and a later test
    // does nothing.
    disposed_ = true;
    if (info) info->removeEventListener(MapWildNpcInfo::UPDATE, onUpdate_);
    EventManager::removeEventListener(MapData::TILE_CHANGE, onTile_);
    dispatchEvent(DEL, true);
    BaseRole::dispose();
}
