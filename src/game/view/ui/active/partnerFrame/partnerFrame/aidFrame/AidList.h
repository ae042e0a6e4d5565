#pragma once

#include <memory>

#include "engine/event/EventName.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/CandidateList.h"

// The candidates of the aid popup over the skin's "listMc", in roster
// order: every partner but the host, the partners someone aids and the
// partners that already aid the host. A tapped tile hands its partner to the
// popup through "partner_aid_add_role"; the list checks nothing itself.
class AidList : public CandidateList {
public:
    static constexpr EventName ADD_AID_ROLE = "partner_aid_add_role";

    explicit AidList(const std::shared_ptr<rt::DisplayObjectContainer>& skin);

    void update(const std::shared_ptr<PartnerVO>& host);

private:
    void pick(const std::shared_ptr<PartnerVO>& vo) override;
};
