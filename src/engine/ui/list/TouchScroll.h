#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One long content object (a notice, a help page, a column of prize rows)
// dragged inside a fixed window and gliding to a stop within its bounds.
// Like TouchList it does not watch the finger: the screen's recogniser calls
// move with the drag distance and moveEnd at the end of the drag.
//
//     scroll.setup(text, TouchScroll::DIR_Y, maskShape);
//     ...scroll.move(touch->startY - touch->stageY)... scroll.moveEnd();
//
// The content's coordinate along dir stays within [minSite, maxSite]: the
// window's start, and the window's start less the part of the content that
// does not fit. Content shorter than its window stays at the window's start.
// A glide slows by SPEED per frame while fast, by 2 once at 15 px per frame
// or less. The scroll holds its content and mask.
class TouchScroll : public rt::Object {
public:
    static constexpr std::string_view DIR_X = "x";
    static constexpr std::string_view DIR_Y = "y";

    virtual ~TouchScroll();

    virtual void setup(const std::shared_ptr<rt::DisplayObject>& content, std::string_view dir,
                       const std::shared_ptr<rt::DisplayObject>& mask);
    virtual void move(int32_t distance);
    virtual void moveEnd();

    double tilePoint() const;
    // Clamped to [minSite, maxSite].
    void setTilePoint(double value);

    std::string dir = std::string(DIR_Y);
    std::shared_ptr<rt::DisplayObject> content;
    std::shared_ptr<rt::DisplayObject> mask;
    int32_t minSite = 0;
    int32_t maxSite = 0;
    int32_t moveNum = 0;
    int32_t moveStart = 0;
    bool isMoveing = false;
    double speed = 0;
    double SPEED = 2;

private:
    void onGlide(const rt::Value&);
    void stopGlide();
};
