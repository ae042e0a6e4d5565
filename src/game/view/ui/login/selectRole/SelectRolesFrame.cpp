/*
 * Loads its skin on construction, builds its parts in onSkin and from then on can be shown and
 * hidden repeatedly. show() reads the roles and the current uid from LoginData, fills the list,
 * marks the current role's tile and puts the skin and sprites on their layers. A click on a tile
 * changes currSelectRole, and the enter button passes that role's uid back to LoginData. hide()
 * takes everything off display but keeps the objects, while dispose() is final.
 */
#include "game/view/ui/login/selectRole/SelectRolesFrame.h"

#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/Config.h"
#include "game/data/login/LoginData.h"
#include "game/view/GameLayer.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/login/RoleGlow.h"
#include "game/view/ui/login/selectRole/SelectRolesFrameTile.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/value/ValueArray.h"

namespace {

std::string bgUrl() {
    return Config::ASSET_UI_URL + "loading/bg_6.xml";
}

// The style id comes from the server: only its decimal digits go into the path.
std::string pictureUrl(int styleId) {
    return Config::ASSET_URL + "createRole/r_" + std::to_string(styleId) + ".xml";
}

void removeFromParent3D(const std::shared_ptr<Sprite3D>& part) {
    // Parts are null until onSkin has made them, and hide() may run before that.
    if (part && part->parent()) part->parent()->removeChild(part.get());
}

void showFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin, std::string_view name, int frame) {
    if (!skin) return;
    if (auto clip = skin->getChild<rt::MovieClip>(name)) clip->gotoAndStop(frame);
}

// The number behind prefix in name, or -1 when name is not prefix + digits.
int numberAfter(const std::string& name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return -1;
    int n = -1;
    const char* end = name.data() + name.size();
    auto [at, error] = std::from_chars(name.data() + prefix.size(), end, n);
    // Both checks are needed: "tile_12" gives 12, "tile_3x" stops at the x and gives -1, and a
    // bare "tile_" or a number too large for int sets error.
    return error == std::errc() && at == end ? n : -1;
}

}  // namespace

std::string SelectRolesFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_MOVIE);
}

SelectRolesFrame::SelectRolesFrame() {
    SmallLoading::show(0, true);
    // Records that this frame still owes SmallLoading a hide, paid by onSkin or, if the skin never
    // came, by the destructor. It is set before load because onSkin may run inside that call.
    skinWait_ = true;
    // A movie already in answers inside load, so the listener comes first.
    EventManager::addEventListener(UiLoader::eventOf(skinUrl()),
                                   rt::listener(this, &SelectRolesFrame::onSkin));
    UiLoader::load(skinUrl());
}

SelectRolesFrame::~SelectRolesFrame() {
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()),
                                      rt::listener(this, &SelectRolesFrame::onSkin));
    if (skinWait_) SmallLoading::hide();
    if (touch) touch->stop();
}

void SelectRolesFrame::onSkin(const rt::Value&) {
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()),
                                      rt::listener(this, &SelectRolesFrame::onSkin));
    skinWait_ = false;
    SmallLoading::hide();
    // The skin can be null here. The sprites are built all the same, and the later code checks
    // skin, list and touch before using them.
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (skin) {
        touch = std::make_shared<Touch>(skin);
        touch->addEventListener(Touch::MOVE, rt::listener(this, &SelectRolesFrame::onMove));
        touch->addEventListener(Touch::CLICK, rt::listener(this, &SelectRolesFrame::onClick));
        touch->addEventListener(Touch::MOVE_END, rt::listener(this, &SelectRolesFrame::onMoveEnd));
        list = std::make_shared<TouchList>();
        list->isAuto = false;
        list->isInertia = true;
        if (auto listMc = skin->getChild<rt::DisplayObjectContainer>("selectListMc"))
            list->setup(listMc, TouchList::tileClass<SelectRolesFrameTile>(), TILE_NAME);
    }
    bg = std::make_shared<Sprite3D>();
    frame = std::make_shared<Sprite3D>();
    frame->setupUrl(Config::ASSET_URL + "createRole/frame.xml");
    roleImage = std::make_shared<Sprite3D>();
    // Set only once the three sprites exist, because show() and align() use them without a null
    // check.
    built_ = true;
    align();
    show();
}

void SelectRolesFrame::show() {
    // Called by the login screens again before the skin is in: the showing
    // at the end of the load reads the newest answer anyway.
    if (!built_ || disposed_) return;
    currSelectRole.reset();
    for (const auto& role : LoginData::tmpSelectList) {
        // Without a break, the last entry wins if two share the uid. An empty list leaves
        // currSelectRole null, and the enter button then does nothing.
        if (role && role->uid == LoginData::tmpCurrentSelectUID) currSelectRole = role;
    }
    // An answer whose current role is none of its list enters with the first.
    if (!currSelectRole && !LoginData::tmpSelectList.empty())
        currSelectRole = LoginData::tmpSelectList.front();
    // The glow comes off the old figure before the list refills its tiles, so a tile reused for
    // another role does not keep it.
    RoleGlow::unmark(prevRole);
    prevRole.reset();
    bg->setupUrl(bgUrl());
    showRole();
    if (list) {
        rt::Value roles = rt::Value::array();
        for (const auto& role : LoginData::tmpSelectList) roles.asArray()->push(rt::Value(role));
        list->update(roles, 0);
    }
    // The picture shown is the pre-selected role's, so its tile is the one
    // marked: a picture beside no marked tile reads as nothing chosen.
    if (list)
        for (const auto& each : list->tileList) {
            auto tile = std::dynamic_pointer_cast<SelectRolesFrameTile>(each);
            // Compared by uid among the tiles the list holds now; a current role that sits on none
            // of them gets no glow.
            if (tile && tile->role && currSelectRole && tile->role->uid == currSelectRole->uid)
                markTile(*tile);
        }
    if (skin && ViewManager::ALL_LAYER) ViewManager::ALL_LAYER->addChild(skin);
    if (touch) touch->start();
    if (const auto& root = GameLayer::getInstance()) {
        for (const auto& part : {bg, frame, roleImage}) root->middleLayer->addChild(part);
        root->startOrStopPresent(true);
    }
}

void SelectRolesFrame::showRole() {
    // Without a role the picture and the clips stay as they were. Otherwise gangId and camp serve
    // directly as frame numbers, so the frames of these clips must follow the ids.
    if (!currSelectRole) return;
    roleImage->setupUrl(pictureUrl(currSelectRole->styleId));
    showFrame(skin, "gangDescMc", currSelectRole->gangId);
    showFrame(skin, "gangMc", currSelectRole->gangId);
    showFrame(skin, "campMc", currSelectRole->camp);
}

void SelectRolesFrame::hide() {
    if (touch) touch->stop();
    for (const auto& part : {bg, frame, roleImage}) removeFromParent3D(part);
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}

void SelectRolesFrame::align() {
    if (skin) {
        skin->setX(StageManager::width >> 1);
        skin->setY(StageManager::height >> 1);
    }
    // The skin is placed in stage units and the sprites in those of DisplayObject3D. Before the
    // load has ended there is neither, and the call does nothing.
    if (!built_) return;
    bg->x = 0;
    bg->y = 0;
    // The cast keeps the fraction: a view one and a half times the base width scales by 1.5, not
    // 1. Each axis is scaled on its own, so the proportions of the background may change.
    bg->scaleX = double(DisplayObject3D::width) / Config::BG_3D_WIDHT;
    bg->scaleY = double(DisplayObject3D::height) / Config::BG_3D_HEIGHT;
    for (const auto& part : {frame, roleImage}) {
        part->x = DisplayObject3D::width >> 1;
        part->y = DisplayObject3D::height >> 1;
    }
}

void SelectRolesFrame::dispose() {
    if (disposed_) return;
    // From here on show() returns at once, so the disposed sprites are not put back on the layer.
    disposed_ = true;
    hide();
    for (const auto& part : {bg, frame, roleImage})
        if (part) part->dispose();
}

void SelectRolesFrame::onClick(const rt::Value& target) {
    const auto object = target.native<rt::DisplayObject>();
    for (const rt::DisplayObject* at = object.get(); at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name.find(TILE_NAME) != std::string::npos) {
            // Text before the prefix is cut off first: "a_tile_4" becomes "tile_4" and gives place
            // 4. A name without a proper number gives -1, which selectTile turns away.
            return selectTile(numberAfter(name.substr(name.find(TILE_NAME)), TILE_NAME));
        }
        if (name == "enterBtn") {
            // Without a role there is nothing to enter with.
            if (!currSelectRole) return;
            // hide() leaves currSelectRole alone, so its uid can still be read on the next line.
            hide();
            return LoginData::loginSelectOver(static_cast<uint32_t>(currSelectRole->uid));
        }
        if (name == "returnBtn") {
            hide();
            // The game connection closes before the model dials the list
            // server again on the event.
            LoginData::closeConnect();
            EventManager::dispatchEvent(BACK, true);
            return;
        }
    }
}

// place indexes the tiles, not the role list. Since tiles are reused, the role is taken from the
// tile itself, and a tile that was cleared has none and is ignored.
void SelectRolesFrame::selectTile(int place) {
    if (!list || place < 0 || place >= static_cast<int>(list->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<SelectRolesFrameTile>(list->tileList[place]);
    if (!tile || !tile->role) return;
    currSelectRole = tile->role;
    showRole();
    markTile(*tile);
}

// tile.role must not be null; both callers check it first. The figure is looked up by style, so
// style 5 means the child "roleMc5", and a skin without that child passes null on to RoleGlow.
void SelectRolesFrame::markTile(const SelectRolesFrameTile& tile) {
    auto tileSkin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(tile.skin);
    auto part = tileSkin ? tileSkin->getChild<rt::InteractiveObject>(std::string(ROLE_MC) +
                                                                     std::to_string(tile.role->styleId))
                         : nullptr;
    RoleGlow::mark(prevRole, part);
}

void SelectRolesFrame::onMove(const rt::Value&) {
    if (!list || !touch) return;
    // The distance is start minus current position along the list's own axis: a drag from 200 to
    // 170 moves the list by +30, a drag back to 230 by -30.
    list->move(list->dir == TouchList::DIR_X ? touch->startX - touch->stageX : touch->startY - touch->stageY);
}

void SelectRolesFrame::onMoveEnd(const rt::Value&) {
    if (list) list->moveEnd();
}
