#pragma once

#include <memory>
#include <string_view>

#include "engine/gpu/Sprite3D.h"
#include "engine/ui/tweenStyle/ITweenTarget.h"
#include "runtime/value/Object.h"

// A GPU sprite as a QvTween target: x, y, alpha, rotation, scaleX, scaleY
// and the colour factors red, green and blue. One per sprite, so a new tween on the sprite replaces the old.
class Sprite3DTween : public rt::Object, public ITweenTarget {
public:
    explicit Sprite3DTween(std::shared_ptr<Sprite3D> sprite) : sprite_(std::move(sprite)) {}

    bool getTweenValue(std::string_view name, double& value) const override {
        double* field = find(name);
        if (field) value = *field;
        return field != nullptr;
    }
    void setTweenValue(std::string_view name, double value) override {
        if (double* field = find(name)) *field = value;
    }

private:
    double* find(std::string_view name) const {
        Sprite3D& s = *sprite_;
        if (name == "x") return &s.x;
        if (name == "y") return &s.y;
        if (name == "alpha") return &s.alpha;
        if (name == "rotation") return &s.rotation;
        if (name == "scaleX") return &s.scaleX;
        if (name == "scaleY") return &s.scaleY;
        if (name == "red") return &s.red;
        if (name == "green") return &s.green;
        if (name == "blue") return &s.blue;
        return nullptr;
    }

    std::shared_ptr<Sprite3D> sprite_;
};
