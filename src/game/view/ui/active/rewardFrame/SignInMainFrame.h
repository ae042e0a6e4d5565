/*
 * Declares a tab whose owner only calls show and hide, while the chosen row arrives through the
 * prize list's event and not through a setter.
 */
#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class SignInPrizeList;
class SignInTableVO;
class Touch;

// The cumulative sign-in tab: the month's prize list and the detail of the
// row chosen in it, with the sign button that reaches the next count.
class SignInMainFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.rewardMc.SignInMc";
    static constexpr int MSG_TIMES = 738;
    static constexpr int MSG_NOT_ENOUGH = 1267;
    static constexpr int MSG_CONDITION = 1268;
    static constexpr int MSG_CUMULATIVE = 1269;
    static constexpr const char* CONDITION_COLOR = "#FFC600";

    explicit SignInMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SignInMainFrame() override;

    void show();
    void hide();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    SignInPrizeList* list() const { return list_.get(); }
    const std::shared_ptr<SignInTableVO>& row() const { return row_; }

private:
    void onSelect(const rt::Value& index);
    void drawDetail();
    void onClick(const rt::Value& target);
    void sign();
    void onSigned();

    // Weak, so the tab does not keep its host alive; show does nothing once the host is gone.
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    // Null when the skin class could not be created; list_ and touch_ are then null as well.
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<SignInPrizeList> list_;
    std::shared_ptr<Touch> touch_;
    // The row in the detail, null until a first selection; it outlives hide.
    std::shared_ptr<SignInTableVO> row_;
    // True while the SELECT listener is registered, so that it is added and removed once.
    bool listening_ = false;
};
