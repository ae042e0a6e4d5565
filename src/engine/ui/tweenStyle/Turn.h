#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/tweenStyle/ITweenTarget.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Matrix.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Object.h"

// Turns a 2D display object like a card by tweening two terms of its
// transform: a (the horizontal scale) and b (the vertical skew). Callers turn
// a card in two halves of 8 display frames' time each: from (1, 0) to
// (0.000091552734375, -1), where they swap the card's face, then from
// (0.000091552734375, 1) back to (1, 0). The horizontal term stops at
// 3/32768 instead of 0 so that the matrix never becomes singular.
//
//     auto turn = std::make_shared<Turn>();
//     turn->setUp(card, 1, 0, 0.000091552734375, -1);
//     turn->go(frameMs * 8, rt::listener(this, &Card::onHalfTurned));
//
// A Turn is held by shared_ptr (the tween holds it while it runs) and holds
// its display object strongly.
class Turn : public rt::Object, public ITweenTarget {
public:
    // Gives dis a fresh transform of a = startA, b = startB, c = 0, d = 1 at
    // its current position, replacing its scale, rotation and skew.
    void setUp(std::shared_ptr<rt::DisplayObject> dis, double startA, double startB, double targetA,
               double targetB);
    // Tweens a and b to the targets over `time` ms; onComplete hears null.
    void go(int time, rt::Callback onComplete);

    double a() const { return matrix_.a; }
    void setA(double value);
    double b() const { return matrix_.b; }
    void setB(double value);

    bool getTweenValue(std::string_view name, double& value) const override;
    void setTweenValue(std::string_view name, double value) override;

private:
    void apply();

    std::shared_ptr<rt::DisplayObject> dis_;
    rt::Matrix matrix_;
    double targetA_ = 0;
    double targetB_ = 0;
};
