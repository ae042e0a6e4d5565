#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class MateRecruitTableVO;
class MateRelationTableVO;
class PartnerVO;
class RelationTips;
class Touch;
// The attribute view of the look popup: the partner's fight attributes and
// up to five fate seats, fates with another partner first. A tap on a seat
// opens the fate's tip under it. Draws only on show.
class LookAttr : public rt::Object {
public:
    static constexpr std::string_view FATE_NAME = "fate";
    static constexpr int FATE_SEATS = 5;
    static constexpr std::string_view ATTR_ICON_CLASS = "asset.ui.active.partner.aidAttr";

    LookAttr(std::shared_ptr<rt::DisplayObjectContainer> skin,
             std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~LookAttr() override;

    void show(const std::shared_ptr<PartnerVO>& vo);
    void hide();

    // The fates in seat order: with a partner first (last listed first),
    // then the attribute fates in their order; ids without a row skipped.
    static std::vector<const MateRelationTableVO*> fateOrder(const MateRecruitTableVO& kind);
    // Hundredths of a percent in their shortest form: 1234 gives "12.34".
    static std::string percent(double hundredths);

    const std::vector<const MateRelationTableVO*>& relations() const { return relations_; }
    const std::shared_ptr<RelationTips>& tips() const { return tips_; }

private:
    struct Seat {
        std::shared_ptr<rt::DisplayObjectContainer> skin;
        std::shared_ptr<rt::DisplayObjectContainer> holder;
        // The partner picture of the last fate with a partner shown here;
        // kept until the next one arrives.
        std::shared_ptr<rt::DisplayObject> picture;
    };

    void drawAttr();
    void setFateIcon();
    void onClick(const rt::Value& target);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<PartnerVO> vo_;
    std::vector<const MateRelationTableVO*> relations_;
    std::array<Seat, FATE_SEATS + 1> seats_;
    std::shared_ptr<RelationTips> tips_;
    std::shared_ptr<Touch> touch_;
};
