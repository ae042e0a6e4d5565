#pragma once

#include <memory>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PartnerVO;
class Touch;
class TouchList;
namespace rt {
class DisplayObjectContainer;
}

// The candidates of the pass-on popup over the skin's "listMc": every
// partner of the roster but the host, lowest first. A tapped candidate is
// checked (no traits, no partner equipment), warned about when it is of
// high aptitude, ready, aiding or aided, and then offered to the popup
// through "partner_pass_on_add_role"; the popup seats it.
class PassOnList : public rt::Object {
public:
    static constexpr EventName ADD_ROLE = "partner_pass_on_add_role";

    explicit PassOnList(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~PassOnList() override;

    void update(const std::shared_ptr<PartnerVO>& host);
    void delRole(const std::shared_ptr<PartnerVO>& vo);
    void addRole(const std::shared_ptr<PartnerVO>& vo);
    void show();
    void hide();

    const std::vector<std::shared_ptr<PartnerVO>>& items() const { return items_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    // The text of the warning a candidate gets before it is seated; empty
    // for none.
    static std::string warning(const PartnerVO& vo);
    // A tapped candidate: refused while it wears traits or partner
    // equipment, else warned about if need be and offered.
    void take(const std::shared_ptr<PartnerVO>& vo);

private:
    void redraw(int gotoIndex);
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::vector<std::shared_ptr<PartnerVO>> items_;
};
