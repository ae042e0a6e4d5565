#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/player/MailData.h"
#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class MailFrame;
class RecvFrame;
class SendFrame;
class Touch;
// The mailbox window, opened through the frame host:
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<MailMainFrame>());
//
// Four tabs (all, system and player letters, and write) over the letter
// list; a tapped letter opens in the reading view, the write tab and a
// reply in the writing view, never both at once. The window reopens on the
// tab it was closed on.
class MailMainFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.LetterMc";

    explicit MailMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~MailMainFrame() override;

    static std::string skinUrl();

    const std::string& currentTab() const { return tab_; }
    const std::shared_ptr<MailFrame>& mailFrame() const { return mailFrame_; }
    const std::shared_ptr<RecvFrame>& recvFrame() const { return recvFrame_; }
    const std::shared_ptr<SendFrame>& sendFrame() const { return sendFrame_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void listen(bool on);
    void markTab(const std::string& tab);
    void selectTab(const std::string& tab);
    void showList();
    void onClick(const rt::Value& target);
    void onUpdate(const rt::Value&);
    void onShowRecv(const rt::Value& letter);
    void onBackMail(const rt::Value& letter);

    std::shared_ptr<MailFrame> mailFrame_;
    std::shared_ptr<RecvFrame> recvFrame_;
    std::shared_ptr<SendFrame> sendFrame_;
    std::shared_ptr<Touch> touch_;
    std::string tab_ = "allBtn";
    MailData::Letters lastList_;
    bool listening_ = false;
};
