#pragma once

#include <memory>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PartnerTile;
class PartnerVO;
class DragList;
class TouchList;
// The roster list of the partner window: one tile per partner in roster
// order over the skin's "roleList", the count of partners against the cap
// of the player's level, and the will stones of the five colours. A tapped
// tile makes its partner the selected one and hands it to the tab beside the
// list through "partner_show_attr". The selection belongs to a partner
// (PartnerTile::selectServerId): a partner handed in by setMateSelect whose
// tile is off screen is highlighted as soon as a scroll binds a tile to it.
//
// The window owns the list and shows and hides it with its partner and
// training tabs.
class PartnerList : public rt::Object {
public:
    static constexpr EventName SHOW_ATTR = "partner_show_attr";

    explicit PartnerList(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~PartnerList() override;

    void show();
    void hide();
    // Selects vo without telling anyone; null changes nothing.
    void setMateSelect(const std::shared_ptr<PartnerVO>& vo);
    std::shared_ptr<PartnerVO> getClickPartnerInfo() const { return selected_; }
    // Forgets the selection when it is vo.
    void cleanPrevTile(const std::shared_ptr<PartnerVO>& vo);

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    // The tile on screen that shows vo; null when none does.
    std::shared_ptr<PartnerTile> tileOf(const std::shared_ptr<PartnerVO>& vo) const;

private:
    void fill(int gotoIndex);
    void writeCount();
    void writeStones(const rt::Value& = {});
    void onClick(const rt::Value& target);
    void onRosterUpdate(const rt::Value&);
    void onResign(const rt::Value&);
    void onReadyChange(const rt::Value&);
    void onShowAttr(const rt::Value& vo);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<DragList> drag_;
    std::shared_ptr<PartnerVO> selected_;
};
