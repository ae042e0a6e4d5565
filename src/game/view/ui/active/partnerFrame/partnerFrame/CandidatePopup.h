#pragma once

#include <memory>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class CandidateList;
class PartnerVO;
class Touch;
// A popup of one host partner with its candidates (aid, pass-on): centred
// over the partner panel's dim backdrop on the tips layer, redrawn from the
// roster while it shows, and answering the candidate list's pick (addRole,
// the list's event) and an aider's or victim's tip (PartnerTips::REMOVE).
// The popup makes its skin, touch and list; what a pick, a removal and a
// redraw do is its own.
class CandidatePopup : public rt::Object {
public:
    ~CandidatePopup() override;

    void show(const std::shared_ptr<PartnerVO>& currVO);
    void hide();
    void align();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

protected:
    CandidatePopup(const std::shared_ptr<rt::Sprite>& backdrop, EventName addRole);

    virtual void redraw(const rt::Value& = {}) = 0;
    virtual void onAddRole(const rt::Value& vo) = 0;
    virtual void onRemove(const rt::Value& vo) = 0;

    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<CandidateList> candidates_;
    std::shared_ptr<PartnerVO> host_;

private:
    void listen(bool on);

    EventName addRole_;
};
