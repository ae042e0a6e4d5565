#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/fixed/queue/QueueSlidePanel.h"
#include "runtime/display/DisplayFwd.h"

// The guild-war panel: how many guardian animals attack and defend (or, with
// none on the battlefield, how many people), and the time left in the war.
// It has no drag of its own; it comes in through the tab, and any tap on it
// sends it out again.
class LeagueWarQueueFrame : public QueueSlidePanel {
public:
    static constexpr std::string_view SHOW = "warshow";
    static constexpr std::string_view HIDE = "warhide";

    LeagueWarQueueFrame();
    ~LeagueWarQueueFrame() override;

    void setup(std::shared_ptr<rt::DisplayObjectContainer> skin, rt::DisplayObjectContainer& parent) override;

protected:
    void listenData(bool on) override;
    void refresh() override;

private:
    void onUpdate(const rt::Value& = rt::Value());
    void tick(const rt::Value& = rt::Value());
    void onClick(const rt::Value&);
    void setIcons(int frame);

    std::unique_ptr<DigitalButting> attNum_;
    std::unique_ptr<DigitalButting> defNum_;
    std::shared_ptr<rt::TextField> timeTxt_;
};
