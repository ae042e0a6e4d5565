#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/gpu/Sprite3D.h"
#include "runtime/loop/Listener.h"

class BaseRole;
class MainRole;
class MapLayer;
class QvSound;
class Touch3d;
class TouchView;

// The root of the world scene on the GPU: the ground tiles, over them one
// layer whose buildings and roles stay sorted by depth (nearer drawn over
// farther), and a top layer for buildings drawn over everything. The guild
// maps and the boss map have their own pair of layers, swapped in when the
// scene changes; a layer keeps its children while it is off the scene.
//
// Depth keys: a touch view gives its own (a role its y, a building its map
// index); any other child counts with the key of the child before it.
// Insertion walks one layer once, so equal keys go after those already
// there; no layer is ever sorted whole.
//
// Taps on the scene press and release the touch view under the finger; a tap
// on a touch view is its onClick, a tap on the ground walks the player's
// role there.
class ActiveLayer3d : public Sprite3D {
public:
    static constexpr EventName ROLE_CRASH = "leagueFightRoleCrash";
    static constexpr std::string_view LEAGUE_MUSIC = "sound/league.mp3";

    static inline ActiveLayer3d* instance = nullptr;

    ActiveLayer3d();
    ~ActiveLayer3d() override;

    std::shared_ptr<Sprite3D> bossBuilding;

    void show();
    void hide();
    void align();
    bool isShow() const { return isShow_; }

    void addAndSort(const std::shared_ptr<TouchView>& view);
    void addAndSortRole(BaseRole& role);

    const std::shared_ptr<MapLayer>& mapLayer() const { return mapLayer_; }
    const std::shared_ptr<Sprite3D>& building() const { return building_; }
    const std::shared_ptr<Sprite3D>& topLayer() const { return topLayer_; }
    const std::shared_ptr<Sprite3D>& leagueBuilding() const { return leagueBuilding_; }
    const std::shared_ptr<Sprite3D>& leagueTopLayer() const { return leagueTopLayer_; }
    const std::shared_ptr<Sprite3D>& bossTopLayer() const { return bossTopLayer_; }
    // The depth and top layers of the scene now shown.
    Sprite3D& currentDepthLayer() const;
    Sprite3D& currentTopLayer() const;
    const std::shared_ptr<Touch3d>& touch() const { return touch_; }

private:
    static void insertByKey(Sprite3D& layer, const std::shared_ptr<DisplayObject3D>& child, double key);

    void hideBuild(const rt::Value&);
    void onCentre(const rt::Value&);
    void onTile(const rt::Value&);
    void onBegin(const rt::Value& payload);
    void onEnd(const rt::Value&);
    void onClick(const rt::Value& payload);
    void centre();
    void release();

    std::shared_ptr<MapLayer> mapLayer_;
    std::shared_ptr<Sprite3D> building_;
    std::shared_ptr<Sprite3D> topLayer_;
    std::shared_ptr<Sprite3D> leagueBuilding_;
    std::shared_ptr<Sprite3D> leagueTopLayer_;
    std::shared_ptr<Sprite3D> bossTopLayer_;
    std::shared_ptr<Touch3d> touch_;
    std::shared_ptr<TouchView> pressed_;
    std::shared_ptr<QvSound> leagueMusic_;
    std::shared_ptr<QvSound> bossMusic_;
    bool isShow_ = false;

    rt::Callback hideBuild_;
    rt::Callback onCentre_;
    rt::Callback onTile_;
    rt::Callback onBegin_;
    rt::Callback onEnd_;
    rt::Callback onClick_;
};
