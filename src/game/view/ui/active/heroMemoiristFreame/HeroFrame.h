#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class HeroIcon;
class Touch;
class TouchList;
// The memoir page list over the skin's "skillListMc": the entries of the
// memoir model in pages of twelve, the biography points, and the chosen
// entry, which it hands to the detail panel through
// "heromemoirist_data_update_one". A drag turns the pages; the first icon of
// the page turned to is chosen.
class HeroFrame : public rt::Object {
public:
    ~HeroFrame() override;

    void init(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    void show();
    void hide();
    // fromStart: the model was rebuilt, so the list goes back to page 0.
    void updateEvent(const rt::Value& fromStart);

    int page() const;
    int pageCount() const;
    const std::shared_ptr<TouchList>& list() const { return list_; }
    // Chooses icon n (1 to 12) of the page shown.
    void choose(int n);

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void onPageTurn(const rt::Value&);
    void mark(const std::shared_ptr<HeroIcon>& icon);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::DisplayObject> selected_;
};
