#include "game/view/ui/active/mailFrame/MailMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/util/StandIn.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "runtime/loop/RunLoop.h"

MailMainFrame::MailMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host) : parent(host) {
    StandIn::reached("MailMainFrame");
    closeSoon();
}

void MailMainFrame::show() {
    StandIn::reached("MailMainFrame");
    closeSoon();
}

// Not while the frame host is still opening this frame: the close would run
// inside the layer stack's own change.
void MailMainFrame::closeSoon() {
    rt::RunLoop::instance().post(rt::listener(this, [this] {
        if (ActiveLayer::childFrame.get() == this) EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    }));
}
