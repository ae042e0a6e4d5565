#pragma once

#include <memory>
#include <string>

#include "engine/event/EventName.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/CandidateList.h"

// The candidates of the pass-on popup over the skin's "listMc": every
// partner of the roster but the host, lowest first. A tapped candidate is
// checked (no traits, no partner equipment), warned about when it is of
// high aptitude, ready, aiding or aided, and then offered to the popup
// through "partner_pass_on_add_role"; the popup seats it.
class PassOnList : public CandidateList {
public:
    static constexpr EventName ADD_ROLE = "partner_pass_on_add_role";

    explicit PassOnList(const std::shared_ptr<rt::DisplayObjectContainer>& skin);

    void update(const std::shared_ptr<PartnerVO>& host);
    void delRole(const std::shared_ptr<PartnerVO>& vo);
    void addRole(const std::shared_ptr<PartnerVO>& vo);
    // The text of the warning a candidate gets before it is seated; empty
    // for none.
    static std::string warning(const PartnerVO& vo);
    // A tapped candidate: refused while it wears traits or partner
    // equipment, else warned about if need be and offered.
    void take(const std::shared_ptr<PartnerVO>& vo);

private:
    void pick(const std::shared_ptr<PartnerVO>& vo) override;
};
