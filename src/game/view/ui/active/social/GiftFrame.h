#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "game/data/vo/FriendRoleVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Gift;
class Touch;
// The friends window's gift popup: gives a friend the gift item (14001)
// from the bag, which raises the intimacy between the two. It shows the
// friend's name, the player's ingots and silver, the intimacy and the gift
// slot with the number held. A gift is one item use on the friend behind
// the busy indicator; the bag's change ends the wait with the thanks, a
// refused use with the server's reason, and no answer with the time-out.
class GiftFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.social.GiftsMc";
    static constexpr int GIFT_ID = 14001;
    static constexpr int SLOTS = 4;
    static constexpr int MSG_NOT_ENOUGH = 701, MSG_SENT = 998, MSG_REFUSED = 691, MSG_USE_REASON = 99998;

    GiftFrame(std::shared_ptr<rt::DisplayObjectContainer> parent,
              std::shared_ptr<rt::DisplayObject> backdrop);
    ~GiftFrame() override;

    void show(const std::shared_ptr<FriendRoleVO>& entry);
    void hide();
    void align();
    bool isShow() const;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<Gift>& slot(int index) const { return slots_[static_cast<size_t>(index)]; }

private:
    void listen(bool on);
    void draw();
    void drawMoney();
    void give();
    void endGift(bool sent, const std::string& refusal);
    void onClick(const rt::Value& target);
    void onMoney(const rt::Value&);
    void onItems(const rt::Value&);
    void onGiven(const rt::Value&);
    void setText(std::string_view name, const std::string& text);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObject> backdrop_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    // Index 0 stays empty, so a slot's index is its part's number.
    std::array<std::shared_ptr<Gift>, SLOTS + 1> slots_;
    BaseProgressBar bar_;
    std::shared_ptr<FriendRoleVO> entry_;
    std::function<bool()> endWait_;
    bool listening_ = false;
    bool waitingItems_ = false;
};
