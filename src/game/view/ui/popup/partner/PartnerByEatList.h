#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PartnerVO;
class Touch;
class TouchList;
// The eat-exp popup's list of every partner, six to a page, turned by the
// finger. A tap on a partner chooses it (the mark plays on it); turning a
// page forgets the choice. Outside a scripted event the first partner of the
// page is chosen when the list shows.
class PartnerByEatList : public rt::Object {
public:
    static constexpr std::string_view TILE_NAME = "tile_";
    static constexpr int PAGE_SIZE = 6;

    PartnerByEatList(std::shared_ptr<rt::DisplayObjectContainer> skin,
                     std::shared_ptr<rt::DisplayObject> selected);
    ~PartnerByEatList() override;

    void show();
    void hide();

    // The roster cut into pages of PAGE_SIZE.
    static rt::Value pages();

    std::shared_ptr<PartnerVO> vo;
    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void draw();
    void choose(int index);
    void unchoose();
    void onUpdate(const rt::Value&);
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    rt::Value pages_ = rt::Value::null();
};
