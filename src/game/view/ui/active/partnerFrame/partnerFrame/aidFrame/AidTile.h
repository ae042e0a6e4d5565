#pragma once

#include <memory>

#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnTile.h"

// One candidate of the aid list: the pass-on row plus the fate mark, shown
// when one of the host's fates names the candidate's kind.
class AidTile : public PassOnTile {
public:
    void update(const rt::Value& item) override;
    void setByAid(const std::shared_ptr<PartnerVO>& host) { host_ = host; }

private:
    std::shared_ptr<PartnerVO> host_;
};
