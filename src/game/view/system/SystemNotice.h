#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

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
// ViewManager::ALL_LAYER while a notice scrolls, right above the UI root:
// over the windows, under the loading screen, the story's layer and the
// warnings that the top root lays over the whole UI, and hidden while the
// story's chat or cartoon heads the layer stack.
//
// The bar lies over everything, so it takes the one strip that nothing
// names or heads: in the world, the gap between the head frame (portrait,
// level, the buff and HP-bag icons) on the left and the small map on the
// right, below the row of activity buttons; over a window, below its top
// bar, where no title stands. Its text is clipped to that strip.
class SystemNotice {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.SystemNoticeMc";
    // The head frame's 334 px at the stage's left, and a margin.
    static constexpr double LEFT = 340;
    // The small map's 229 px at the stage's right, and a margin.
    static constexpr double RIGHT = 235;
    // Below the world's top row of buttons and a centred window's top bar,
    // both within 70 px of the top of a design-sized screen.
    static constexpr double TOP = 74;

    static void showNotice(std::string_view str);
    static const std::shared_ptr<SystemNotice>& instance() { return instance_; }
    // Stops a scroll and forgets the instance; for tests.
    static void reset();

    // Fits the bar to the strip between LEFT and RIGHT, TOP below the top of
    // a centred design-sized screen; runs once, when the bar is made.
    void align();
    // The strip's width, where a notice enters.
    double bandWidth() const { return bandWidth_; }

    bool isEnd = true;
    int scrollTime = 0;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<rt::TextField>& txt() const { return txt_; }
    const std::shared_ptr<rt::DisplayObject>& txtMc() const { return txtMc_; }

private:
    SystemNotice();
    void show(std::string_view str);
    void putOnTheUi();
    void onScrollEnd();
    static void onShowLayer(const rt::Value& head);

    static inline std::shared_ptr<SystemNotice> instance_;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> txtMc_;
    std::shared_ptr<rt::TextField> txt_;
    double bandWidth_ = 0;
};
