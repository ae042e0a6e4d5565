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

// The candidates of the aid popup over the skin's "listMc", in roster
// order: every partner but the host, the partners someone aids and the
// partners that already aid the host. A tapped tile hands its partner to the
// popup through "partner_aid_add_role"; the list checks nothing itself.
class AidList : public rt::Object {
public:
    static constexpr EventName ADD_AID_ROLE = "partner_aid_add_role";

    explicit AidList(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~AidList() override;

    void update(const std::shared_ptr<PartnerVO>& host);
    void show();
    void hide();

    const std::vector<std::shared_ptr<PartnerVO>>& items() const { return items_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::vector<std::shared_ptr<PartnerVO>> items_;
};
