#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LookAttr;
class LookSkill;
class PartnerVO;
class Touch;
// The look popup: one partner read-only, its attributes and fates or its six
// dice skills, on the tips layer over the backdrop its owner passes in. The
// partner panel and the lineup window each make one when they are built and
// reuse it; the skin class comes from the partner screens' shared movie,
// which the owner loads first (URL()).
//
//     lookFrame = std::make_shared<LookFrame>(backdrop);
//     lookFrame->align();
//     lookFrame->show(partner);   // always opens on the attributes
class LookFrame : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.partner.LookMc";

    // The movie of the partner screens' shared pieces: this popup, the fate
    // pictures and the partner tip's remove button.
    static std::string URL();

    explicit LookFrame(std::shared_ptr<rt::DisplayObject> backdrop);
    ~LookFrame() override;

    void show(const std::shared_ptr<PartnerVO>& vo);
    void hide();
    void align();

    bool isShow() const;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<LookAttr>& attr() const { return attr_; }

private:
    void openAttr();
    void openSkill();
    void onClick(const rt::Value& target);

    std::shared_ptr<rt::DisplayObject> backdrop_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<PartnerVO> vo_;
    std::shared_ptr<LookAttr> attr_;
    std::shared_ptr<LookSkill> skill_;
    std::shared_ptr<Touch> touch_;
};
