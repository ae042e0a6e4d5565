#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/data/player/QueueData.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class DescFrame;
class PartnerVO;
class SkillVO;
class StyleTile;
class Touch;
// The partner skill popup: the partner's own martial skill (its first dice
// seat) with four style tiles and a description of the skill or a style.
// The skill rises through the one skill-study queue, whose time left can be
// cleared for ingots; a style rises for learn points; a wash draws a new
// skill that shows as a preview until it is saved, and a preview the player
// cancels is never sent. Made once by the partner panel with its dim
// backdrop; drawn on the tips layer.
class SkillFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.partner.SkillMc";
    static constexpr int STYLES = 4;
    static constexpr int HIGH_QUALITY = 5;

    // Ingots per minute of skill-queue time left; the price table's row 26
    // overwrites it in the queue model, whose panel reads the same rate.
    static inline double& GOLD = QueueData::SKILL_GOLD;
    // "Do not ask again" of the queue clear and of the wash.
    static inline bool isNotPrompt = false;
    static inline bool isNotPromptByWash = false;

    explicit SkillFrame(const std::shared_ptr<rt::Sprite>& backdrop);
    ~SkillFrame() override;

    void show(const std::shared_ptr<PartnerVO>& vo);
    void hide();
    void align();

    void washSkillBegin();
    void saveSkill();
    void showEffect(const std::shared_ptr<rt::DisplayObjectContainer>& at, double y = 0);

    // The ingots that clear the skill queue's seconds left.
    static int clearPrice(double secondsLeft, double perMinute);

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<SkillVO>& skill() const { return skill_; }
    bool washPending() const;
    bool isShowing() const;

private:
    void update(const std::shared_ptr<SkillVO>& skill, int kind);
    void updateSkillIcon();
    void onClick(const rt::Value& target);
    void select(int index);
    void skillUpBegin();
    void sendSkillUp();
    void styleUp();
    void sendWash();
    void cancelSkill();
    void recharge();
    void onEffectFrame(const rt::Value&);
    std::shared_ptr<SkillVO> mainSkill() const;

    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> washMc_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<PartnerVO> vo_;
    std::shared_ptr<SkillVO> skill_;
    std::array<std::shared_ptr<StyleTile>, STYLES> tiles_;
    int selected_ = -1;
    std::shared_ptr<DescFrame> desc_;
    std::shared_ptr<BaseIcon> icon_;
    std::shared_ptr<rt::DisplayObject> highlight_;
    std::shared_ptr<rt::MovieClip> effect_;
};
