#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/QvEventDispatcher.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Value.h"

class Touch;

// The sliding half of the two panels at the left edge: a panel is out (off
// its parent at x = -WIDTH), sliding in, in (x = 0, taking taps), or sliding
// out. It announces on itself when it starts to come in and when it has
// gone, so the tab beside it can hide and come back. While on its parent it
// follows its data and the one-second tick; off it, it follows nothing.
//
// The panel holds its skin; the parent is the fixed layer, which outlives it.
class QueueSlidePanel : public QvEventDispatcher {
public:
    static constexpr double WIDTH = 151;
    static constexpr int SLIDE_TIME = 200;

    QueueSlidePanel(std::string showEvent, std::string hideEvent);
    ~QueueSlidePanel() override;

    virtual void setup(std::shared_ptr<rt::DisplayObjectContainer> skin, rt::DisplayObjectContainer& parent);
    void show();
    void hide();
    void allShow(bool fromOut = false);
    void setX(double v);
    void align();

    bool isOn() const { return skin_ && skin_->parent() == parent_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::string& showEvent() const { return showEvent_; }
    const std::string& hideEvent() const { return hideEvent_; }

protected:
    // Starts or stops following the data and the tick.
    virtual void listenData(bool on) = 0;
    virtual void refresh() = 0;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    rt::DisplayObjectContainer* parent_ = nullptr;
    std::shared_ptr<Touch> touch_;

private:
    void onInEnd(const rt::Value&);
    void onOutEnd(const rt::Value&);
    void listen(bool on);

    std::string showEvent_;
    std::string hideEvent_;
    bool listening_ = false;
};
