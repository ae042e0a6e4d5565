#pragma once

#include <memory>

#include "engine/event/EventName.h"
#include "engine/util/StandIn.h"

class PartnerVO;

// The tooltip of one partner, in four modes; in PASS_ON and AID it carries a
// remove button that hands the partner back to its popup through
// "partner_remove". So far only the members the training tab and the
// pass-on and aid popups call.
// stand-in: subsystem 12 (partners)
class PartnerTips {
public:
    static constexpr EventName REMOVE = "partner_remove";
    static constexpr int PASS_ON = 1;
    static constexpr int AID = 2;
    static constexpr int AID_SELF = 3;
    static constexpr int PASS_ON_SELF = 4;

    void show(const std::shared_ptr<PartnerVO>& /*currVO*/, int /*x*/, int /*y*/, int /*type*/) {
        StandIn::reached("PartnerTips");
    }
};
