#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class TouchList;
// The guild log over the guild hall, oldest first as the model holds it,
// shown once the log and every player it names have arrived.
class LeagueLogFrame : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.leagueMc.houseMc.LogMc";

    explicit LeagueLogFrame(std::shared_ptr<rt::DisplayObjectContainer> host);
    ~LeagueLogFrame() override;

    void show();
    void hide();
    void align();

    bool isShowing() const { return showing_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> host_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    bool showing_ = false;
};
