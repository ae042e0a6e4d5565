/*
 * Declares a popup that is built on a parent container, is filled from one farmer table row
 * through update, and has separate calls to show, hide and align it.
 */
#pragma once

#include <memory>
#include <string_view>

#include "game/data/table/tableVO/FarmerTableVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class RoleIconWithName;
class Touch;

namespace herbalGarden {

// The small popup of a friend's farmer: his portrait and name.
class NoticeFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.hotelMc.NoticeFrame";

    explicit NoticeFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~NoticeFrame() override;

    void update(const FarmerTableVO& row);
    void show();
    void hide();
    void align();
    bool isShow() const;

private:
    void onClick(const rt::Value& target);

    // Held weakly, so the popup does not keep its container alive; it has to be locked and tested
    // before each use.
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> cover_;
    std::shared_ptr<RoleIconWithName> role_;
    std::shared_ptr<Touch> touch_;
};

}  // namespace herbalGarden
