#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/touch/TouchGesture.h"

class DisplayObject3D;
class Sprite3D;

// The gesture recogniser of the GPU sprite tree (world and fight figures),
// used like Touch:
//
//     touch = std::make_shared<Touch3d>(npcSprite);
//     touch->addEventListener(Touch3d::CLICK, rt::listener(this, &Npc::onClick));
//     touch->start();
//
// The scene root hit-tests each finger and sends "touchBegin" to the hit
// sprite and its mouse-enabled ancestors; a recogniser started on one of them
// follows that finger (by its touch id) through the root's moves and release,
// which init forwards onto the hub as "stage_touch_begin_3d",
// "stage_touch_move_3d" and "stage_touch_end_3d" (payload the
// InteractiveEvent). Positions are in scene units.
//
// Where it differs from Touch: moves only store the position, and the drag
// test runs once per display frame on the hub's "enterFrame"; a second press
// on the sprite during a drag takes the gesture over; the tap test ignores
// whether the gesture was a drag, so a drag that ends within clickMove of its
// press also reports "click"; no click sound, and no shared tap flag. Its
// filter onlyClick is its own; the tutorial sets both.
//
// A recogniser holds its sprite weakly and the sprites of its last gesture
// strongly.
class Touch3d : public TouchGesture {
public:
    static constexpr EventName STAGE_TOUCH_BEGIN = "stage_touch_begin_3d";
    static constexpr EventName STAGE_TOUCH_MOVE = "stage_touch_move_3d";
    static constexpr EventName STAGE_TOUCH_END = "stage_touch_end_3d";

    // The latest position the root reported, in scene units.
    static inline int32_t absStageX = 0;
    static inline int32_t absStageY = 0;
    static inline std::optional<std::string> onlyClick;

    // Switches the stage to touch points (each finger with its own id) and
    // listens to the root's touch events; puts the statics back to their
    // starting state.
    static void init(const std::shared_ptr<Sprite3D>& root);

    explicit Touch3d(DisplayObject3D* sprite);
    explicit Touch3d(const std::shared_ptr<DisplayObject3D>& sprite) : Touch3d(sprite.get()) {}
    ~Touch3d() override;

    void start() override;
    // Ends watching and drops the registrations of a gesture under way,
    // reporting nothing; the next press starts afresh.
    void stop() override;

    std::shared_ptr<DisplayObject3D> target;
    std::shared_ptr<DisplayObject3D> beginTarget;
    std::shared_ptr<DisplayObject3D> fBeginTarget;

private:
    static void onRootBegin(const rt::Value& payload);
    static void onRootMove(const rt::Value& payload);
    static void onRootEnd(const rt::Value& payload);
    static void listenRoot(Sprite3D& root, bool on);

    void onBegin(const rt::Value& payload);
    void onMove(const rt::Value& payload);
    void onEnd(const rt::Value& payload);
    void onEnterFrame(const rt::Value& payload);
    void listenMoves(bool on);

    static inline std::weak_ptr<Sprite3D> root_;

    DisplayObject3D* sprite_;
    std::weak_ptr<void> spriteToken_;
};
