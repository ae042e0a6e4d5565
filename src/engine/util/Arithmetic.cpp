#include "engine/util/Arithmetic.h"

#include <cmath>

#include "runtime/loop/Random.h"
#include "runtime/value/ValueArray.h"

double Arithmetic::randRange(double min, double max) {
    return std::floor(rt::Random::next() * (max - min + 1)) + min;
}

int Arithmetic::getObjLength(const rt::Value& container) {
    if (container.isObject()) return static_cast<int>(container.size());
    const rt::ValueArray* array = container.asArray();
    if (!array) return 0;
    int n = 0;
    for (const rt::Value& v : array->items) n += v.isUndefined() ? 0 : 1;
    return n;
}
