#include "engine/ui/tweenStyle/Turn.h"

#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/DisplayObject.h"

void Turn::setUp(std::shared_ptr<rt::DisplayObject> dis, double startA, double startB, double targetA,
                 double targetB) {
    dis_ = std::move(dis);
    targetA_ = targetA;
    targetB_ = targetB;
    matrix_.a = startA;
    matrix_.b = startB;
    if (dis_) {
        matrix_.tx = dis_->x();
        matrix_.ty = dis_->y();
    }
    apply();
}

void Turn::go(int time, rt::Callback onComplete) {
    QvTween::to(shared_from_this(), time, {{"a", targetA_}, {"b", targetB_}}, std::move(onComplete));
}

void Turn::setA(double value) {
    matrix_.a = value;
    apply();
}

void Turn::setB(double value) {
    matrix_.b = value;
    apply();
}

bool Turn::getTweenValue(std::string_view name, double& value) const {
    if (name == "a") {
        value = a();
        return true;
    }
    if (name == "b") {
        value = b();
        return true;
    }
    return false;
}

void Turn::setTweenValue(std::string_view name, double value) {
    if (name == "a") setA(value);
    if (name == "b") setB(value);
}

void Turn::apply() {
    if (dis_) dis_->setMatrix(matrix_);
}
