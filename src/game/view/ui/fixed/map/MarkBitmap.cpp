/*
 * Binds one bitmap to one role at a time and redraws it from that role's events. update stores the
 * map's scale and container, subscribes, picks the picture and then places it; record changes
 * repeat the last two steps, while moves only place. dispose undoes the binding, tells the map
 * through its callback and ends in the pool, from where update may bind the same object to another
 * role.
 */
#include "game/view/ui/fixed/map/MarkBitmap.h"

#include <cmath>
#include <string>

#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleInfo.h"
#include "game/data/map/MapWildNpcInfo.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/game/active/PlayerView.h"
#include "game/view/game/active/WildNpcView.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/fixed/map/MapMark.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int PLAYER_QUALITY = 1;

void removeFromParent(rt::DisplayObject& object) {
    if (auto* parent = object.parent()) parent->removeChild(&object);
}

}  // namespace

void MarkBitmap::listen(BaseRole& role, bool on) {
    // Subscribing and unsubscribing build their callbacks from the same three methods, so what is
    // added for a role can be taken off again.
    const rt::Callback del = rt::listener(this, &MarkBitmap::dispose);
    const rt::Callback move = rt::listener(this, &MarkBitmap::onChange);
    const rt::Callback info = rt::listener(this, &MarkBitmap::onInfo);
    if (on) {
        role.addEventListener(BaseRole::DEL, del);
        role.addEventListener(BaseRole::XY_CHANGE, move);
        role.addEventListener(BaseRole::INFO_UPDATE, info);
    } else {
        role.removeEventListener(BaseRole::DEL, del);
        role.removeEventListener(BaseRole::XY_CHANGE, move);
        role.removeEventListener(BaseRole::INFO_UPDATE, info);
    }
}

void MarkBitmap::update(const std::shared_ptr<BaseRole>& role, double scaleX, double scaleY,
                        const std::shared_ptr<rt::DisplayObjectContainer>& container, DisposeBack back,
                        bool withTxt) {
    roleView = role;
    mapSizeX = scaleX;
    mapSizeY = scaleY;
    zParent = container;
    disposeBack = std::move(back);
    needTxt = withTxt;
    if (role) listen(*role, true);
    // The picture comes first, since onChange takes a mark without one off the map.
    choose();
    onChange();
}

void MarkBitmap::onInfo(const rt::Value&) {
    // A new record can change picture, name and colour, and a new picture size moves the centre,
    // so both steps run.
    choose();
    onChange();
}

// The picture tells foe from friend and monster from chest; a dead monster
// has none, so it vanishes from the map until it comes back.
void MarkBitmap::choose() {
    std::shared_ptr<rt::BitmapData> picture;
    std::string name;
    int quality = PLAYER_QUALITY;
    // If the role is gone, neither cast matches and the picture stays null.
    const auto role = roleView.lock();
    if (auto* player = dynamic_cast<PlayerView*>(role.get())) {
        const auto& vo = player->info ? player->info->baseRoleVO : nullptr;
        // A player without a record yet counts as a friend.
        picture = vo && LeagueFightData::isfoe(vo->guildId) ? MapMark::mob : MapMark::ally;
        if (vo) name = vo->name;
    } else if (auto* npc = dynamic_cast<WildNpcView*>(role.get()); npc && npc->info) {
        const MapWildNpcInfo& info = *npc->info;
        switch (info.type) {
            case MapWildNpcInfo::ADVENTURE:
                picture = MapMark::task;
                break;
            case MapWildNpcInfo::BOX:
            case MapWildNpcInfo::MATE_EQU_BOX:
                picture = MapMark::chest;
                break;
            case MapWildNpcInfo::WILD:
                if (info.state != MapWildNpcInfo::STATE_DEAD) picture = MapMark::mob;
                break;
            // Other types get no picture and so no place on the map.
            default:
                break;
        }
        name = info.name;
        quality = info.quality;
    }
    // Set even when null: a mark from the pool still carries the picture of its former role.
    setBitmapData(picture);
    setSmoothing(true);
    if (needTxt) showLabel(name, quality);
}

void MarkBitmap::showLabel(const std::string& name, int quality) {
    // The field stays with the mark through the pool, so it is set up once and only its format and
    // text change.
    if (!text) {
        text = std::make_shared<rt::TextField>();
        text->setMouseEnabled(false);
        text->setFilters({UiConfig::TXT_SHADOW});
    }
    // A copy, so the shared format keeps its own size and colour.
    rt::TextFormat format = UiConfig::NORMAL_TXT_FORMAT;
    format.size = LABEL_SIZE;
    format.bold = true;
    format.color = UiConfig::qualityToColor(quality);
    text->setDefaultTextFormat(format);
    // Plain text: a player's or an NPC's name is never read as markup.
    text->setText(name);
    // Measured after the text is set, with a margin of 10 across and 4 down.
    text->setWidth(text->textWidth() + 10);
    text->setHeight(text->textHeight() + 4);
}

void MarkBitmap::takeOff() {
    removeFromParent(*this);
    // The label is a sibling in the container, not a child of the mark, so it has to be removed
    // separately.
    if (text) removeFromParent(*text);
}

// Only the shown area is drawn: a role on the area's left or top edge, in a
// neighbouring region or in the other half of the guild map has no place.
void MarkBitmap::onChange(const rt::Value&) {
    const auto role = roleView.lock();
    const auto container = zParent.lock();
    if (!role || !container || !bitmapData()) {
        takeOff();
        return;
    }
    // Truncated before the range test: a role 0.6 pixels inside the left edge gives 0 and counts
    // as outside.
    const double lx = std::trunc(role->x - double(MapData::REG_WIDTH) * MapData::regX());
    const double ly = std::trunc(role->y - double(MapData::REG_HEIGHT) * MapData::regY());
    // Both ends are excluded. Written as a negated whole, the test also sends a NaN coordinate to
    // the outside branch.
    if (!(lx > 0 && lx < MapData::REG_WIDTH && ly > 0 && ly < MapData::REG_HEIGHT)) {
        takeOff();
        return;
    }
    // Centres the picture on the role's point.
    setX(lx * mapSizeX - width() / 2);
    setY(ly * mapSizeY - height() / 2);
    // Added only when not already there, so a moving mark keeps its place in the stacking order.
    if (parent() != container.get())
        container->addChild(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    if (!needTxt || !text) return;
    text->setX(x() - (int(text->textWidth()) >> 1));
    // The text's bottom ends LABEL_GAP above the mark: with the mark at y 100 and text 18 high,
    // the label goes to 100 - 18 - 5 = 77.
    text->setY(y() - text->textHeight() - LABEL_GAP);
    if (text->parent() != container.get()) container->addChild(text);
}

void MarkBitmap::dispose(const rt::Value&) {
    // The map's list may hold the last reference; the pool takes it below.
    auto self = std::static_pointer_cast<MarkBitmap>(shared_from_this());
    // A map can dispose the mark while its role lives on; without this the role would go on
    // driving a pooled mark.
    if (auto role = roleView.lock()) listen(*role, false);
    roleView.reset();
    takeOff();
    // Moved to a local first, so the mark no longer holds the callback while it runs or when it
    // enters the pool.
    DisposeBack back = std::move(disposeBack);
    disposeBack = nullptr;
    zParent.reset();
    // The map must unlink the mark before pooling, because the pool overwrites the prev and next
    // that the unlinking reads.
    if (back) back(*this);
    MapMark::inMarkBitmapPool(self);
}
