#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/view/ui/tips/BaseWarn.h"
#include "runtime/value/Value.h"

class Touch;

// The modal confirm dialog: a question with an OK button, a cancel button,
// both or neither, and optionally a do-not-prompt-again box.
//
// Almost every caller asks through the shared instance, which takes one
// question at a time; a question asked while another is up is dropped:
//
//     NormalWarn::show(text, [](bool ok, std::optional<bool>) {
//         if (ok) ShopPack::buy(id);
//     });
//
// Callers that need a dialog of their own (system errors, the exit question)
// make an instance, fill it with showFrame, and add and remove it
// themselves; its buttons never take it off the screen.
//
// The callback gets box as nullopt when the box was not on the dialog, else
// its state; cancel always passes false for it. The dialog stores nothing:
// a caller that offers the box keeps the answer in memory itself.
class NormalWarn : public BaseWarn {
public:
    using Callback = std::function<void(bool ok, std::optional<bool> box)>;

    static constexpr int TXT_AREA_HEIGHT = 120;
    static constexpr int BTN_INSET = 73;

    // Asks with the shared instance, made on the first call.
    static void show(std::string_view text, Callback callback = {}, bool ok = true, bool cancel = true,
                     bool box = false);
    static void hide();
    // What a tap on the cancel button of the question up does; nothing when
    // none is up.
    static void clickFalseBtn();

    static const std::shared_ptr<NormalWarn>& instance() { return instance_; }
    static bool isShowing() { return showing_; }
    // The caller's text of the shared instance's last question, and which
    // of its buttons are on the dialog.
    static const std::string& text();
    static bool hasOk();
    static bool hasCancel();

    // The dialog's own text field: the one of the shared text skin, or a
    // plain field when the skin movie has none, so a question is always
    // legible. The duel question, built on the same frame, takes its own.
    static std::shared_ptr<rt::TextField> makeTxt();
    // A button of the dialog, by its class, with the name taps report.
    static std::shared_ptr<rt::DisplayObject> makeButton(std::string_view cls, std::string_view name);

    NormalWarn();
    ~NormalWarn() override;

    void showFrame(std::string_view text, Callback callback = {}, bool ok = true, bool cancel = true,
                   bool box = true);
    void hideFrame();
    void align() override;

    bool hasButton(const std::shared_ptr<rt::DisplayObject>& button) const;
    bool boxTicked() const { return isSelect_; }
    const std::string& questionText() const { return text_; }

    // Drops the shared instance, as a new process would; for tests.
    static void reset();

private:
    void onClick(const rt::Value& target);
    void answer(bool ok);
    void toggleBox();
    void placeButtons(bool ok, bool cancel);
    void putOnTop(const std::shared_ptr<rt::DisplayObject>& part);
    void takeOff(const std::shared_ptr<rt::DisplayObject>& part);

    static inline std::shared_ptr<NormalWarn> instance_;
    static inline bool showing_ = false;

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::DisplayObject> tick_;
    Callback callback_;
    std::string text_;
    // Counts the questions filled in, so an answer can tell whether its
    // callback asked a new one.
    uint64_t question_ = 0;
    bool isSelect_ = false;
};
