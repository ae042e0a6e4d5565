#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/touch/PressOutside.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseRoleVO;
class Touch;
namespace chat {

// The name popup of chat: a small card on the tips layer where a name was
// tapped, offering add friend, private chat (or, in the partner list,
// removing the partner), add team mate, look, a friendly duel and a PvP
// challenge. Each owner (the chat window, the marquee, the side lists)
// makes its own and shows it for a role at a point; a press outside closes
// it. Greyed buttons still answer, with the reason as a toast.
//
// The friends window is also called SocialFrame; this one lives in the
// chat namespace.
class SocialFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.chatMc.SocialMc";
    static constexpr EventName REMOVE_ROLE = "aloneChatRemoveRole";
    static constexpr int PVP_MSG_NOT_OPEN = 1241;
    static constexpr int MSG_OTHER_CAMP = 96, MSG_DUEL_IN_FIGHT = 716, MSG_PVP_IN_FIGHT = 717;
    static constexpr int MSG_IN_INSTANCE = 718, MSG_BUSY = 719;

    explicit SocialFrame(bool removeOption = false);
    ~SocialFrame() override;

    void show(const std::shared_ptr<BaseRoleVO>& baseRoleVO, double x, double y);
    void hide();
    bool isShow() const;

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    const std::shared_ptr<BaseRoleVO>& role() const { return role_; }

    // The card's face for role: level and name, the team and PvP buttons
    // greyed where they would refuse. The map's player popup wears the
    // same card.
    static void drawCard(rt::DisplayObjectContainer& card, const BaseRoleVO& role);
    // Sends a PvP challenge to uid, or shows why it cannot go and answers
    // false.
    static bool challenge(int uid);

private:
    void draw();
    void place(double x, double y);
    void onClick(const rt::Value& target);
    void removePartner();
    void pvpChallenge();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<BaseRoleVO> role_;
    bool removeOption_;
    PressOutside outside_;
};

}  // namespace chat
