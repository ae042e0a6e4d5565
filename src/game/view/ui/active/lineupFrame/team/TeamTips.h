#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FightRoleBaseVO;
class LineupVO;
class PartnerVO;
class Touch;
// The tip of a member of the fighting party: its level and name, a look
// (the look popup for a partner, the social look for a teammate), a chat
// for a teammate, and put-in or
// put-out of the formation in use, each tested against the placement limits
// before anything changes. Shown on the tips layer; a press outside hides it.
class TeamTips : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.lineupMc.TipsMc";
    static constexpr int MSG_GANG_NO_IN = 1299, MSG_GANG_NO_OUT = 1300, MSG_SELF_NO_IN = 843,
                         MSG_SELF_NO_OUT = 845, MSG_NO_LEAVE = 846;

    // lookPartner opens the window's look popup.
    explicit TeamTips(std::function<void(const std::shared_ptr<PartnerVO>&)> lookPartner);
    ~TeamTips() override;

    void show(const std::shared_ptr<FightRoleBaseVO>& member, int x, int y);
    void hide();

    // Why the member may not join the formation in use, by the checks of a
    // placement in order (cells full, partner limit, a teammate already in);
    // none when it may.
    static std::optional<std::string> placeError(const FightRoleBaseVO& member);

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    bool isShow() const;

private:
    void onClick(const rt::Value& target);
    void onStageBegin(const rt::Value& event);
    void putIn();
    void putOut();
    void look();
    void chat();

    std::function<void(const std::shared_ptr<PartnerVO>&)> lookPartner_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<FightRoleBaseVO> member_;
    std::shared_ptr<Touch> touch_;
};
