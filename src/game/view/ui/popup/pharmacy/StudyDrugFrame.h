#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The popup that studies drug recipes. So far only the entry point the item
// use opens through the popup host.
// stand-in: subsystem 15 (home economy)
class StudyDrugFrame : public rt::Object, public IChildFrame {
public:
    explicit StudyDrugFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
        StandIn::reached("StudyDrugFrame");
    }

    void show() override { StandIn::reached("StudyDrugFrame"); }
    void hide() override {}
    void align() override {}

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
