#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/gpu/Sprite3D.h"
#include "runtime/value/Value.h"

class FightRole;

// The GPU scene of a fight: a full-screen background and five layers drawn
// in order over it: roles of seats 1 to 3, 4 to 6, 7 to 9 (so lower lines
// cover higher ones), skill effects, then hit fires. It shakes sideways on
// "fight3d_shake" (a critical hit sends five steps).
//
// Made once with the game root and kept; the controller shows it when a
// fight's loading is over and hides it at close.
class Fight3D : public Sprite3D {
public:
    static constexpr EventName SHAKE = "fight3d_shake";
    static constexpr int ARENA_BG = 99;
    static constexpr int CRIT_SHAKE = 5;
    static constexpr int SHAKE_STEP = 5;

    Fight3D();
    ~Fight3D() override;

    std::shared_ptr<Sprite3D> bg;
    std::shared_ptr<Sprite3D> parent3D1;
    std::shared_ptr<Sprite3D> parent3D2;
    std::shared_ptr<Sprite3D> parent3D3;
    std::shared_ptr<Sprite3D> parent3D4;
    std::shared_ptr<Sprite3D> parent3D5;

    // Loads the background of the current fight and starts listening for
    // shakes.
    void show();
    void hide();
    // Scales the background to the view again.
    void align();
    // Puts a role on the layer of its seat's line.
    void addRole(FightRole& role);
    bool shown() const { return shown_; }
    // "fight/fight_bg_" + number + ".xml".
    static std::string bgUrl(int bg);

    // A region owner's sect to the background of a fight with id 0.
    static const std::map<int, int>& wildBg();
    // 0: the background of the sect owning the region the player stands in.
    static int getBg(int bg);

private:
    void onShake(const rt::Value& steps);
    void onEnterFrame(const rt::Value&);
    void stopShake();

    bool shown_ = false;
    // Steps of the shake still to go; -1 when none is under way.
    int shakeLeft_ = -1;
    int shakeDir_ = 1;
};
