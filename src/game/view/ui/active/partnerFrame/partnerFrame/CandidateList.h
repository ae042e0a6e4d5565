#pragma once

#include <memory>
#include <vector>

#include "engine/ui/list/TouchList.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PartnerVO;
class DragList;

// The candidates of a partner popup (aid, pass-on) over the skin's "listMc":
// one tile a partner, dragged with the finger and coasting on. A tapped tile
// hands its partner to pick; which partners stand in the list, and what a
// pick does, are the popup's own.
class CandidateList : public rt::Object {
public:
    ~CandidateList() override;

    void show();
    void hide();

    const std::vector<std::shared_ptr<PartnerVO>>& items() const { return items_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }

protected:
    CandidateList(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const TouchList::TileClass& tiles);

    virtual void pick(const std::shared_ptr<PartnerVO>& vo) = 0;
    // Shows items_; gotoIndex as TouchList::update takes it.
    void redraw(int gotoIndex = -1);

    std::shared_ptr<TouchList> list_;
    std::vector<std::shared_ptr<PartnerVO>> items_;

private:
    void onClick(const rt::Value& target);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<DragList> drag_;
};
