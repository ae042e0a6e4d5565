#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/player/MailData.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class MailFrame;
class ActiveSkinLoad;
class RecvFrame;
class SendFrame;
class Touch;
namespace rt {
class DisplayObjectContainer;
}

// The mailbox window, opened through the frame host:
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<MailMainFrame>());
//
// Four tabs (all, system and player letters, and write) over the letter
// list; a tapped letter opens in the reading view, the write tab and a
// reply in the writing view, never both at once. The window reopens on the
// tab it was closed on.
class MailMainFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.LetterMc";

    explicit MailMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~MailMainFrame() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::string& currentTab() const { return tab_; }
    const std::shared_ptr<MailFrame>& mailFrame() const { return mailFrame_; }
    const std::shared_ptr<RecvFrame>& recvFrame() const { return recvFrame_; }
    const std::shared_ptr<SendFrame>& sendFrame() const { return sendFrame_; }

private:
    void load();
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void listen(bool on);
    void markTab(const std::string& tab);
    void selectTab(const std::string& tab);
    void showList();
    void onClick(const rt::Value& target);
    void onUpdate(const rt::Value&);
    void onShowRecv(const rt::Value& letter);
    void onBackMail(const rt::Value& letter);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<MailFrame> mailFrame_;
    std::shared_ptr<RecvFrame> recvFrame_;
    std::shared_ptr<SendFrame> sendFrame_;
    std::shared_ptr<Touch> touch_;
    std::unique_ptr<ActiveSkinLoad> skinLoad_;
    std::string tab_ = "allBtn";
    MailData::Letters lastList_;
    bool showing_ = false;
    bool listening_ = false;
};
