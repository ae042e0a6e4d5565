#pragma once

#include <string_view>

#include "engine/gpu/StageValue.h"
#include "engine/ui/tweenStyle/ITweenTarget.h"
#include "runtime/value/Object.h"

// A GPU stage value as a QvTween target, for code that slides the scene
// with the 2D tree: x and y of the value it points at. The value must
// outlive this object (the GPU root's stage value lives for the process).
class StageValueTween : public rt::Object, public ITweenTarget {
public:
    explicit StageValueTween(StageValue& value) : value_(value) {}

    StageValue& value() const { return value_; }

    bool getTweenValue(std::string_view name, double& value) const override {
        if (name == "x") {
            value = value_.x;
        } else if (name == "y") {
            value = value_.y;
        } else {
            return false;
        }
        return true;
    }
    void setTweenValue(std::string_view name, double value) override {
        if (name == "x") value_.x = value;
        if (name == "y") value_.y = value;
    }

private:
    StageValue& value_;
};
