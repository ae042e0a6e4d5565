#include "game/view/ui/active/StandInFrame.h"

#include "engine/event/EventManager.h"
#include "engine/util/StandIn.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "runtime/loop/RunLoop.h"

StandInFrame::StandInFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host, std::string name)
    : parent(host), name_(std::move(name)) {
    StandIn::reached(name_);
    closeSoon();
}

void StandInFrame::show() {
    StandIn::reached(name_);
    closeSoon();
}

// Not while the frame host is still opening this frame: the close would run
// inside the layer stack's own change.
void StandInFrame::closeSoon() {
    rt::RunLoop::instance().post(rt::listener(this, [this] {
        if (ActiveLayer::childFrame.get() == this) EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    }));
}
