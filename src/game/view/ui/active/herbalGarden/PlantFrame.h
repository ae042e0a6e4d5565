/*
 * Declares a popup that owns four slot objects and is opened by a direct call to show, while
 * closing can also come through the HIDE event.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DrugsFrame;
class Touch;

// The planting popup: the four herb kinds of the own garden's level.
class PlantFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.herbalGardenMc.GrowFrame";
    static constexpr EventName SHOW = "garden_plant_frame_show";
    static constexpr EventName HIDE = "garden_plant_frame_hide";

    explicit PlantFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~PlantFrame() override;

    void show(bool b = false);
    void hide(bool b = false);
    void align();
    bool isShow() const;
    // Slots count from 1, as in the skin's names, so slot 4 is kinds_[3]. Null outside 1 to 4, and
    // also when the skin could not be created.
    DrugsFrame* kind(int n) const { return n >= 1 && n <= 4 ? kinds_[n - 1].get() : nullptr; }

private:
    void onClick(const rt::Value& target);
    void onHide(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> cover_;
    // DrugsFrame is incomplete here, so the destructor has to stay in the .cpp, where the type is
    // complete and can be deleted.
    std::array<std::unique_ptr<DrugsFrame>, 4> kinds_;
    std::shared_ptr<Touch> touch_;
};
