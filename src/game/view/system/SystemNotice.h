#pragma once

#include <memory>
#include <string_view>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace rt

// The bar across the upper part of the screen in which the server's system
// notices scroll from right to left, one at a time, above everything else
// of the UI. The chat model queues each notice in ChatData::systemNoticList
// and asks the bar to show it:
//
//     ChatData::systemNoticList.push_back(html);
//     SystemNotice::showNotice(html);   // ignored while another scrolls
//
// Each notice takes 640 display frames' time; at its end the bar drops it
// from the queue and plays the next, or leaves the screen. The notices are
// the server's markup and are shown as such.
//
// One instance, made on first use and kept for the process; its skin lies on
// ViewManager::ALL_LAYER while a notice scrolls.
class SystemNotice {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.SystemNoticeMc";

    static void showNotice(std::string_view str);
    static const std::shared_ptr<SystemNotice>& instance() { return instance_; }
    // Stops a scroll and forgets the instance; for tests.
    static void reset();

    // Stretches the bar over the logical stage's width, a seventh of its
    // height down; runs once, when the bar is made.
    void align();

    bool isEnd = true;
    int scrollTime = 0;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<rt::TextField>& txt() const { return txt_; }
    const std::shared_ptr<rt::DisplayObject>& txtMc() const { return txtMc_; }

private:
    SystemNotice();
    void show(std::string_view str);
    void onScrollEnd();

    static inline std::shared_ptr<SystemNotice> instance_;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> txtMc_;
    std::shared_ptr<rt::TextField> txt_;
    double naturalWidth_ = 0;
};
