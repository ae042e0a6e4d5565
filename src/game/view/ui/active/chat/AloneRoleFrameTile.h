#pragma once

#include <memory>

#include "game/data/vo/ChatRoleVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One private-chat partner in the partner list: name, portrait (greyed
// while the partner is offline, as the server answers per tile), VIP mark,
// a highlight for the chosen partner, and a jiggle of "shakeMc" while the
// partner has unread lines: one step every six display frames, four steps
// a cycle.
class AloneRoleFrameTile : public RecordTile<ChatRoleVO, rt::DisplayObjectContainer> {
public:
    static constexpr int SHAKE_FRAMES = 24;

    ~AloneRoleFrameTile() override;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    void select();
    void unSelect();
    void stopShake();

    const std::shared_ptr<ChatRoleVO>& partner() const { return vo_; }
    bool isShaking() const { return shaking_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& shakeMc() const { return shakeMc_; }
    const std::shared_ptr<rt::DisplayObject>& iconMc() const { return iconMc_; }

private:
    void onEnterFrame(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> shakeMc_;
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<rt::DisplayObject> iconMc_;
    std::shared_ptr<rt::DisplayObject> vipMc_;
    std::shared_ptr<rt::DisplayObject> lightMc_;
    int frame_ = 1;
    bool shaking_ = false;
};
