#include "game/view/ui/active/vip/VipFrame.h"

#include "engine/event/EventManager.h"
#include "engine/util/StandIn.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "runtime/loop/RunLoop.h"

VipFrame::VipFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host) : parent(host) {
    StandIn::reached("VipFrame");
    closeSoon();
}

void VipFrame::show() {
    StandIn::reached("VipFrame");
    closeSoon();
}

// Not while the frame host is still opening this frame: the close would run
// inside the layer stack's own change.
void VipFrame::closeSoon() {
    rt::RunLoop::instance().post(rt::listener(this, [this] {
        if (ActiveLayer::childFrame.get() == this) EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    }));
}
