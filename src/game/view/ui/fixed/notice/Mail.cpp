/*
 * Keeps the letter button in step with the mailbox, raising on news or attachments and lowering
 * only through one shared test.
 */
#include "game/view/ui/fixed/notice/Mail.h"

#include "engine/event/EventManager.h"
#include "game/data/player/MailData.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/mailFrame/MailMainFrame.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"

void Mail::init() {
    btn = NoticeBtn::make("asset.ui.rightFrame.LetterBtn", rt::listener(&Mail::onClick));
    EventManager::addEventListener(MailData::RECV_RIGHT, rt::listener(&Mail::onRecvRight));
    EventManager::addEventListener(MailData::READ_RECV_INFO, rt::listener(&Mail::lowerIfRead));
    onRecvRight(MailData::isRecv);
}

void Mail::onRecvRight(const rt::Value& recv) {
    if (recv.toBool() || MailData::hasItemUnreceved()) {
        btn->raise();
    } else {
        // News of false is not enough to lower the button, as older letters may still be unread.
        lowerIfRead();
    }
}

void Mail::lowerIfRead(const rt::Value&) {
    if (!MailData::hasUnLookMail() && !MailData::hasItemUnreceved()) btn->lower();
}

void Mail::onClick(const rt::Value&) {
    NoticeBtn::closePanel();
    NoticeBtn::openFrame(FrameClass::of<MailMainFrame>());
    // Checked again after the tap: a single unread letter keeps the button up until READ_RECV_INFO
    // brings another check.
    lowerIfRead();
}
