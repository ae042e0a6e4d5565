#pragma once

#include <functional>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class TouchList;
// The war log tab of the guild war window: past wars, oldest first, asked
// for afresh at every showing.
class LeagueWarLogFrame : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.leagueWar.LogMc";

    explicit LeagueWarLogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~LeagueWarLogFrame() override;

    void show();
    void hide();
    bool isShowing() const { return shown_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void onLog();
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<TouchList> list_;
    std::function<bool()> wait_;
    int ask_ = 0;
    bool shown_ = false;
};
