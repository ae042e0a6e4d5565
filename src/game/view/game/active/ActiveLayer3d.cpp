/*
 * Keeps the world scene's layers, camera, music and taps in step with the map state. The
 * constructor builds the layers first, then places the player's role, starts the managers and
 * shows the scene; show and hide switch managers, touch and camera events on and off together.
 * State changes swap the layer pair above the ground, and new views and roles go into whichever
 * pair the present state selects. A tap arrives as begin, end and click, with pressed_ holding the
 * view that is still owed its onUp.
 */
#include "game/view/game/active/ActiveLayer3d.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch3d.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapUtil.h"
#include "game/view/game/active/BaseRole.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/game/manager/BuildingManager.h"
#include "game/view/game/manager/GodManager.h"
#include "game/view/game/manager/PlayerManager.h"
#include "game/view/game/manager/WildNpcManager.h"
#include "game/view/game/map/MapLayer.h"
#include "game/view/ui/UiConfig.h"

namespace {

std::shared_ptr<Sprite3D> makeLayer() {
    auto layer = std::make_shared<Sprite3D>();
    layer->mouseChildren = true;
    return layer;
}

bool isGuildScene() {
    return MapData::state == MapData::GANG || MapData::state == MapData::GANG_FIGHT;
}

}  // namespace

ActiveLayer3d::ActiveLayer3d()
    : hideBuild_(rt::listener(this, &ActiveLayer3d::hideBuild)),
      onCentre_(rt::listener(this, &ActiveLayer3d::onCentre)),
      onTile_(rt::listener(this, &ActiveLayer3d::onTile)),
      onBegin_(rt::listener(this, &ActiveLayer3d::onBegin)),
      onEnd_(rt::listener(this, &ActiveLayer3d::onEnd)),
      onClick_(rt::listener(this, &ActiveLayer3d::onClick)) {
    name = "activeLayer3d";
    // Set before the managers are initialised below, so that code run from there can already find
    // the layer.
    instance = this;
    BaseRole::initStatic();
    mouseEnabled = true;
    mouseChildren = true;

    mapLayer_ = std::make_shared<MapLayer>();
    building_ = makeLayer();
    topLayer_ = makeLayer();
    leagueBuilding_ = makeLayer();
    leagueTopLayer_ = makeLayer();
    bossBuilding = makeLayer();
    bossTopLayer_ = makeLayer();
    addChild(mapLayer_);
    addChild(building_);
    addChild(topLayer_);

    if (!MainRole::instance) MainRole::create();
    // Needs the layers made above, as the role goes straight into the current depth layer.
    addAndSortRole(*MainRole::instance);
    BuildingManager::init();
    GodManager::init();
    PlayerManager::init();
    WildNpcManager::init();

    touch_ = std::make_shared<Touch3d>(this);
    touch_->addEventListener(Touch3d::CLICK, onClick_);
    touch_->addEventListener(Touch3d::BEGIN, onBegin_);
    touch_->addEventListener(Touch3d::END, onEnd_);

    align();
    show();
    // This listener lasts as long as the object, not just while the scene is shown, so the layer
    // pair and the music follow the state even when hidden.
    EventManager::addEventListener(MapData::STATE_CHANGE, hideBuild_);
}

ActiveLayer3d::~ActiveLayer3d() {
    hide();
    EventManager::removeEventListener(MapData::STATE_CHANGE, hideBuild_);
    // Cleared only if it still points here; a layer made since then keeps its place.
    if (instance == this) instance = nullptr;
}

void ActiveLayer3d::show() {
    isShow_ = true;
    WildNpcManager::start();
    BuildingManager::start();
    PlayerManager::start();
    GodManager::start();
    touch_->start();
    EventManager::addEventListener(MapData::STATE_CHANGE, onCentre_);
    EventManager::addEventListener(MapData::CENTER_CHANGE, onCentre_);
    EventManager::addEventListener(MapData::TILE_CHANGE, onTile_);
    // Centre changes are not heard while hidden, so the camera catches up here.
    centre();
}

void ActiveLayer3d::hide() {
    isShow_ = false;
    WildNpcManager::stop();
    BuildingManager::stop();
    PlayerManager::stop();
    GodManager::stop();
    if (touch_) touch_->stop();
    // A view still pressed gets its onUp now, since the touch that would report the end has been
    // stopped.
    release();
    EventManager::removeEventListener(MapData::STATE_CHANGE, onCentre_);
    EventManager::removeEventListener(MapData::CENTER_CHANGE, onCentre_);
    EventManager::removeEventListener(MapData::TILE_CHANGE, onTile_);
}

// A new view size moves the view's centre: the camera follows it at once,
// or the ground ring, laid out around the centre for the new size, would be
// drawn around the old one and leave the far edge bare until the role moves.
void ActiveLayer3d::align() {
    centre();
    BuildingManager::align();
    mapLayer_->align();
}

Sprite3D& ActiveLayer3d::currentDepthLayer() const {
    if (isGuildScene()) return *leagueBuilding_;
    if (MapData::state == MapData::BOSS) return *bossBuilding;
    return *building_;
}

Sprite3D& ActiveLayer3d::currentTopLayer() const {
    if (isGuildScene()) return *leagueTopLayer_;
    if (MapData::state == MapData::BOSS) return *bossTopLayer_;
    return *topLayer_;
}

// --- Layer sets ---

void ActiveLayer3d::hideBuild(const rt::Value&) {
    // Every pair is taken off first, whichever was shown, so no more than one pair is on the scene
    // after a change. A removed layer is still held by its member and keeps its children.
    for (Sprite3D* layer : {building_.get(), topLayer_.get(), leagueBuilding_.get(), leagueTopLayer_.get(),
                            bossBuilding.get(), bossTopLayer_.get()}) {
        if (layer->parent() == this) removeChild(layer);
    }
    if (isGuildScene()) {
        // The kept handle prevents a second start of the track when the state goes from GANG to
        // GANG_FIGHT.
        if (!leagueMusic_)
            leagueMusic_ = SoundManager::play(LEAGUE_MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
        // Index 0 is the ground, so the depth layer goes in at 1 and the top layer at 2, above it.
        addChildAt(leagueBuilding_, 1);
        addChildAt(leagueTopLayer_, 2);
    } else if (MapData::state == MapData::BOSS) {
        if (!bossMusic_)
            bossMusic_ = SoundManager::play(LEAGUE_MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
        addChildAt(bossBuilding, 1);
        addChildAt(bossTopLayer_, 2);
    } else {
        // The music channel falls back to the world music under these.
        if (leagueMusic_) SoundManager::stop(leagueMusic_);
        if (bossMusic_) SoundManager::stop(bossMusic_);
        leagueMusic_.reset();
        bossMusic_.reset();
        addChildAt(building_, 1);
        addChildAt(topLayer_, 2);
    }
}

// --- Depth order ---

void ActiveLayer3d::insertByKey(Sprite3D& layer, const std::shared_ptr<DisplayObject3D>& child, double key) {
    // The player's role is inserted again every walking frame, past every
    // building and role before it: each child is read in place, with no hold
    // taken on it and no cast.
    double previous = 0;
    const auto children = layer.children();
    for (size_t i = 0; i < children.size(); ++i) {
        const std::optional<double> own = children[i]->depthKey();
        const double k = own ? *own : previous;
        // The first child with a greater key marks the place. Children keyed 10, none and 30 read
        // as 10, 10 and 30, so a new key of 10 goes in at index 2, behind its equal and before 30.
        // The walk has to end after the insertion, because children was taken before the layer
        // changed.
        if (k > key) {
            layer.addChildAt(child, int(i));
            return;
        }
        previous = k;
    }
    layer.addChild(child);
}

void ActiveLayer3d::addAndSort(const std::shared_ptr<TouchView>& view) {
    if (!view) return;
    if (view->onTopLayer()) {
        // Top-layer views are not sorted: a later one is drawn over an earlier one.
        currentTopLayer().addChild(view);
        return;
    }
    // A view without a key counts as 0 and lands before the first child whose key is above 0.
    insertByKey(currentDepthLayer(), view, view->depthKey().value_or(0));
}

void ActiveLayer3d::addAndSortRole(BaseRole& role) {
    // A role still being made has no owner yet; its maker inserts it.
    auto self = std::static_pointer_cast<DisplayObject3D>(role.weak_from_this().lock());
    if (!self) return;
    // Taken out first, so the walk does not meet the role's own old entry and a role from another
    // layer pair changes over. The pointer in self keeps the role alive if its old layer held the
    // last reference.
    if (role.parent()) role.parent()->removeChild(&role);
    insertByKey(currentDepthLayer(), self, role.y);
}

// --- Camera ---

void ActiveLayer3d::onCentre(const rt::Value&) {
    centre();
}

void ActiveLayer3d::centre() {
    // Moves the whole scene against the map centre so that this point falls in the middle of the
    // view, cut to a whole number. If the scaled centre is 1000 and widthHalf 480, x is -520, and
    // the point at 1000 shows at 480.
    x = -std::trunc(MapData::centerX() * UiConfig::SIZE_3D_NUM - DisplayObject3D::widthHalf);
    y = -std::trunc(MapData::centerY() * UiConfig::SIZE_3D_NUM - DisplayObject3D::heightHalf);
}

void ActiveLayer3d::onTile(const rt::Value&) {
    if (!MapData::isGangFight() || !LeagueFightData::isFight || !MainRole::instance) return;
    const MapUtil::GridPoint me = MapUtil::pointToGrid(MainRole::instance->x, MainRole::instance->y);
    for (int i = 0; i < leagueBuilding_->numChildren(); ++i) {
        auto child = leagueBuilding_->getChildAt(i);
        auto* role = dynamic_cast<BaseRole*>(child.get());
        if (!role || role == MainRole::instance.get()) continue;
        const MapUtil::GridPoint cell = MapUtil::pointToGrid(role->x, role->y);
        // The eight cells around the player's and the cell itself count as contact: from cell (10,
        // 10) a role in (11, 9) crashes, one in (12, 10) does not. The first such role in layer
        // order is reported and the search ends, so one tile change gives at most one event.
        if (std::abs(cell.x - me.x) <= 1 && std::abs(cell.y - me.y) <= 1) {
            EventManager::dispatchEvent(ROLE_CRASH, rt::Value(std::static_pointer_cast<rt::Object>(child)));
            return;
        }
    }
}

// --- Taps ---

void ActiveLayer3d::release() {
    if (!pressed_) return;
    pressed_->onUp();
    pressed_.reset();
}

void ActiveLayer3d::onBegin(const rt::Value& payload) {
    // A press whose end never arrived is released before the next begins, so no view is left in
    // its pressed state.
    release();
    if (auto view = payload.native<TouchView>()) {
        view->onDown();
        pressed_ = view;
    }
}

void ActiveLayer3d::onEnd(const rt::Value&) {
    release();
}

void ActiveLayer3d::onClick(const rt::Value& payload) {
    if (auto view = payload.native<TouchView>()) {
        view->onClick();
        return;
    }
    if (!MainRole::instance) return;
    // The tap's distance from the middle of the view is added to the map centre: with centre 1000
    // and widthHalf 480, a tap at 500 gives 1020.
    const double tx = MapData::centerX() + touch_->stageX - DisplayObject3D::widthHalf;
    const double ty = MapData::centerY() + touch_->stageY - DisplayObject3D::heightHalf;
    MainRole::instance->searchPath(int32_t(std::trunc(tx)), int32_t(std::trunc(ty)));
}
