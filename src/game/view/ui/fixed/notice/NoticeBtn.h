#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/loop/Listener.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FrameClass;
class RightFrameBtnBase;

// One notice button of a notice source, with the source's own record of
// whether it has raised it. The button is made on its first raise, from a
// skin class of the notice panel's movie (or of the movie a source names),
// and kept for the process; raising and lowering again reuse it.
//
//     mail = NoticeBtn::make("asset.ui.rightFrame.LetterBtn", rt::listener(&Mail::onClick));
//     mail->raise();   // "add_to_right_frame_event" once the face exists
//     mail->lower();   // "remove_from_right_frame_event" if it was raised
//
// The face's movie may still be on its way at the first raise: the button
// then counts as raised at once and joins the list when the movie is in, if
// it has not been lowered meanwhile. A movie that fails leaves the notice out
// and says so in the log. Owned by its source through a shared pointer; a
// pending load does not keep it.
class NoticeBtn : public rt::Object {
public:
    static std::shared_ptr<NoticeBtn> make(std::string className, rt::Callback onClick,
                                           std::string skinUrl = {}, std::string instanceName = {});

    NoticeBtn(std::string className, rt::Callback onClick, std::string skinUrl, std::string instanceName);
    ~NoticeBtn() override;

    void raise();
    void lower();
    // What the sources' taps share: the notice panel closes, a full-screen
    // frame opens.
    static void closePanel();
    static void openFrame(const std::shared_ptr<FrameClass>& cls);

    // Raises or lowers it.
    void set(bool raised);
    // Forgets that it was raised, without telling the list. Done by itself
    // when the list is emptied on the way back to the login screens.
    void forget() { isAdd = false; }

    bool isAdd = false;
    // Null until the first raise has found its face.
    std::shared_ptr<RightFrameBtnBase> btn;

private:
    void makeBtn();
    void announce();
    void waitForSkin();
    void onSkin(const rt::Value& ok);
    void onClear(const rt::Value&) { forget(); }

    std::string className_;
    rt::Callback onClick_;
    std::string skinUrl_;
    std::string instanceName_;
    bool waiting_ = false;
};
