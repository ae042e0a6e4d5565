#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupCover.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class PromoteChooseList;
class PromoteNameList;

// The get-stronger guide: the goals on the left, the ways to the chosen one
// on the right, each way with a button to the screen where it is taken. The
// heads-up display's help button and the scripted events open it through
// the popup host:
//
//     PopupLayer::show(FrameClass::of<PromotehelpFrame>());
//
// Every showing starts on the first goal. The skin comes from its own movie;
// a show while it loads is answered when it arrives, and a movie that fails
// leaves the popup empty, without the backdrop that would trap the player.
// One instance per popup host, kept for the process; it holds its skin and
// both lists.
class PromotehelpFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.help.helpMc";
    static constexpr std::string_view CLOSE_BTN = "closeBtn";

    explicit PromotehelpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~PromotehelpFrame() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<PromoteNameList>& nameList() const { return nameList_; }
    const std::shared_ptr<PromoteChooseList>& chooseList() const { return chooseList_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onClick(const rt::Value& target);

    PopupCover cover_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<PromoteNameList> nameList_;
    std::shared_ptr<PromoteChooseList> chooseList_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
};
