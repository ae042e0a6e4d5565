#include "engine/gpu/StageValue.h"

#include "runtime/value/Value.h"

std::string StageValue::toString() const {
    // Numbers in the runtime's own text form, so 1 reads "1", not "1.000000".
    return "x:" + rt::Value(x).toString() + " y:" + rt::Value(y).toString() +
           " scaleX:" + rt::Value(scaleX).toString() + " scaleY:" + rt::Value(scaleY).toString();
}
