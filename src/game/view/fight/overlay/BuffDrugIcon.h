#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/BuffDrugVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class IconPic;
class Touch;

namespace fight {

// One active buff drug in the fight overlay's top-left row: the drug's icon
// and what is left of it, written once per fight (fights left, at most 999,
// or the time left). A tap asks for its tooltip with
// "fight_buff_drug_show_tips" {vo, p}, p the point under the icon's
// bottom-left corner in the UI root's coordinates.
class BuffDrugIcon : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.fghtMc.BuffDrugIcon";
    static constexpr EventName SHOW_TIPS = "fight_buff_drug_show_tips";
    static constexpr int MAX_FIGHTS = 999;
    static constexpr int FIGHTS_MSG = 99990;

    explicit BuffDrugIcon(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~BuffDrugIcon() override;

    void update(const std::shared_ptr<BuffDrugVO>& vo);
    void setPos(int x, int y);
    void clear();

    double skinWidth = 0;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    // What is left of the drug, as the icon writes it.
    static std::string leftText(const BuffDrugVO& vo);

private:
    void onClick(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::TextField> numTxt_;
    std::shared_ptr<IconPic> icon_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<BuffDrugVO> vo_;
};

}  // namespace fight
