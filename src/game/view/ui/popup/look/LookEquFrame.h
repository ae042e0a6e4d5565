#pragma once

#include <array>
#include <memory>

#include "game/view/ui/base/BarAddTextProgress.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class PositiveRole;
class Touch;
// The equipment page of the look popup: the looked-at role's level and name,
// guild, practice, strength, sect, team mate, camp and VIP marks, the
// experience bar, the standing figure and the eight worn pieces; a tap on a
// piece shows its read-only item tips with the highlight on it until the
// tips close.
class LookEquFrame : public rt::Object {
public:
    static constexpr int SLOTS = 8;
    static constexpr int MSG_NO_TEAMMATE = 191;

    LookEquFrame(std::shared_ptr<rt::DisplayObjectContainer> part,
                 std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~LookEquFrame() override;

    void show();
    void hide();
    void showTips(int index);
    void addSelect(int index);

    const std::shared_ptr<rt::DisplayObjectContainer>& part() const { return part_; }
    const std::shared_ptr<rt::DisplayObject>& selected() const { return selected_; }

private:
    void draw();
    void setText(std::string_view name, const std::string& text, bool html = false);
    void onClick(const rt::Value& target);
    void onTipsHide(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> part_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::array<std::shared_ptr<BaseIcon>, SLOTS> icons_{};
    std::shared_ptr<rt::DisplayObject> vipMc_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<PositiveRole> figure_;
    std::shared_ptr<Touch> touch_;
    BarAddTextProgress expBar_;
    bool listening_ = false;
};
