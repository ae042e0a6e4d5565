#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/value/Value.h"

// The shared confirm dialog. One question at a time: a show while one is up
// is ignored, text and callback dropped. This holds the question and its
// callback; the dialog's skin and buttons come with the dialog itself.
class NormalWarn {
public:
    using Callback = std::function<void(const rt::Value& ok, const rt::Value& box)>;

    static void show(std::string_view text, Callback callback = {}, bool ok = true, bool cancel = true,
                     bool box = false) {
        if (showing_) return;
        showing_ = true;
        text_ = text;
        callback_ = std::move(callback);
        ok_ = ok;
        cancel_ = cancel;
        (void)box;
    }
    static void hide() {
        showing_ = false;
        callback_ = {};
    }
    static bool isShowing() { return showing_; }
    static const std::string& text() { return text_; }
    static bool hasOk() { return ok_; }
    static bool hasCancel() { return cancel_; }

    static void reset() {
        hide();
        text_.clear();
    }

private:
    static inline bool showing_ = false;
    static inline bool ok_ = true;
    static inline bool cancel_ = true;
    static inline std::string text_;
    static inline Callback callback_;
};
