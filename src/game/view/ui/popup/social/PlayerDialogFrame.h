#pragma once

#include <memory>
#include <string_view>

#include "engine/touch/PressOutside.h"
#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/active/chat/SocialFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class MapRoleInfo;
class Touch;
// The popup of another player tapped on the map: level and name, look,
// private chat, a friendly duel, team mate, friend and a PvP challenge. It
// wears the chat name popup's skin but is hosted by the popup layer, sits at
// the pointer, has no remove-partner button and lets the duel button through
// to Social's own checks. Each showing reads PlayerManager::currentInfo anew;
// a press outside closes it. Greyed buttons still answer with their reason.
class PlayerDialogFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.chatMc.SocialMc";
    // The chat card's refusals.
    static constexpr int MSG_OTHER_CAMP = chat::SocialFrame::MSG_OTHER_CAMP;
    static constexpr int MSG_PVP_IN_FIGHT = chat::SocialFrame::MSG_PVP_IN_FIGHT;
    static constexpr int MSG_IN_INSTANCE = chat::SocialFrame::MSG_IN_INSTANCE;
    static constexpr int MSG_BUSY = chat::SocialFrame::MSG_BUSY;
    static constexpr int MSG_PVP_NOT_OPEN = chat::SocialFrame::PVP_MSG_NOT_OPEN;
    // The popup opens this far right of the finger.
    static constexpr double POINTER_GAP = 50;

    explicit PlayerDialogFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~PlayerDialogFrame() override;

    void show() override;
    void hide() override;
    void align() override {}

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }

private:
    void place();
    void draw();
    void onClick(const rt::Value& target);
    void pvpChallenge(int uid);
    void close();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<MapRoleInfo> info_;
    PressOutside outside_;
};
