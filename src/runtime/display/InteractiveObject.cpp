#include "runtime/display/InteractiveObject.h"

namespace rt {

DisplayObject::PickResult InteractiveObject::pick(const Point& local) {
    PickResult r;
    if (mouseEnabled_ && hitShape(local)) r.target = this;
    return r;
}

}  // namespace rt
