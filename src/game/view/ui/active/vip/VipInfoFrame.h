#pragma once

#include <array>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class VipLevelInfo;
class VipPower;

// The "my VIP" page of the VIP window: the player's level strip and, for a
// level from 1 to 9 chosen with two arrows, a page with that level's gifts
// and privileges. Two pages stand side by side; an arrow draws the next
// level on the page behind and slides both in 200 ms, with input blocked.
class VipInfoFrame : public rt::Object {
public:
    static constexpr int MIN_LEVEL = 1, TOP_LEVEL = 9;
    static constexpr int SLIDE_MS = 200;
    static constexpr int MSG_TITLE = 1053;

    VipInfoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                 const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~VipInfoFrame() override;

    void show();
    void hide();

    // The page in front and its level.
    const std::shared_ptr<VipPower>& front() const { return pages_[0]; }
    int frontLv() const;
    bool sliding() const { return sliding_; }
    const std::shared_ptr<VipLevelInfo>& levelInfo() const { return levelInfo_; }
    std::shared_ptr<rt::DisplayObjectContainer> skin;

private:
    void setTitle();
    void setArrows();
    void left();
    void right();
    void slide(double by, bool toRight);
    void onSlid(const rt::Value& toRight);
    void onVipUpdate(const rt::Value&);
    void onClick(const rt::Value& target);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> list_;
    std::array<std::shared_ptr<VipPower>, 2> pages_;
    std::shared_ptr<VipLevelInfo> levelInfo_;
    std::shared_ptr<Touch> touch_;
    double distance_ = 0;
    bool sliding_ = false;
};
