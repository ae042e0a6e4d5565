#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/view/game/active/BaseRole.h"
#include "runtime/display/Point.h"
#include "runtime/loop/Listener.h"

class MapRoleInfo;

// Another player on the map, drawn from its MapRoleInfo: it walks the move
// lists the server reports for it, shows the player's name, guild, weapon,
// fight mark and glow, and opens the player popup when tapped.
//
// A view takes itself out of the scene when it leaves the screen margins; in
// the world it also drops its record once it is off screen in a region other
// than the player's, so far-away players cost nothing. Body textures load
// only when the view first comes inside the margins.
class PlayerView : public BaseRole {
public:
    explicit PlayerView(std::shared_ptr<MapRoleInfo> info);
    ~PlayerView() override;

    std::shared_ptr<MapRoleInfo> info;
    bool isMoving = false;
    double wTime = 0;
    double radian = 0;
    int32_t toX = 0;
    int32_t toY = 0;
    // The points still to walk, taken from the end.
    std::vector<rt::Point> moveList;

    // Subscribes to the record and the camera and places the view; may end
    // with the record removed (and this view disposed) when the player is
    // off screen in another region.
    void start();
    void onClick() override;
    void dispose() override;
    void setName(const std::string& name) override;

    bool isDisposed() const { return disposed_; }

private:
    static double now();

    void test(bool isTileChange);
    void updateAperture();
    void takeNextTarget();
    void stopWalking();
    void onUpdate(const rt::Value&);
    void onFrame(const rt::Value&);
    void onTp(const rt::Value&);
    void onState(const rt::Value&);
    void onBaseRole(const rt::Value&);
    void onTile(const rt::Value&);
    void onSceneChange(const rt::Value&);
    void unsubscribe();

    bool disposed_ = false;
    rt::Callback onUpdate_;
    rt::Callback onFrame_;
    rt::Callback onTp_;
    rt::Callback onState_;
    rt::Callback onBaseRole_;
    rt::Callback onTile_;
    rt::Callback onSceneChange_;
};
