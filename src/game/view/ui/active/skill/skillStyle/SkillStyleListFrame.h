#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/event/QvEventDispatcher.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class SkillStyleTile;
class SkillVO;
class Touch;
// The six style tiles of the chosen skill on the style tab. A tap marks a
// tile and sends "selected_change" with its index; a press darkens it while
// the finger is down. The list redraws the kept skill on every learned-skill
// change while shown; clear forgets the skill, so nothing is drawn again
// until a skill is chosen.
class SkillStyleListFrame : public QvEventDispatcher, public IChildFrame {
public:
    static constexpr std::string_view SELECTED_CHANGE = "selected_change";
    static constexpr std::string_view TILE_NAME = "tile_";
    static constexpr int MAX = 6;

    SkillStyleListFrame();
    ~SkillStyleListFrame() override;

    void init(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
              const std::shared_ptr<rt::DisplayObjectContainer>& panelSkin);
    // With no skill, redraws the kept one.
    void update(const std::shared_ptr<SkillVO>& skill = nullptr);
    void skillUpdate(const rt::Value&) { update(); }
    void show() override;
    void hide() override;
    void align() override {}
    void playEffect();
    void clear();

    const std::shared_ptr<SkillStyleTile>& tile(int i) const { return tiles_[i]; }
    const std::shared_ptr<SkillStyleTile>& currentSelectedTile() const { return currentSelectedTile_; }
    const std::shared_ptr<rt::MovieClip>& effect() const { return effect_; }

private:
    void onClick(const rt::Value& target);
    void onBegin(const rt::Value& target);
    void onEnd(const rt::Value&);
    void onEffectFrame(const rt::Value&);
    int indexOf(const rt::Value& target) const;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::array<std::shared_ptr<SkillStyleTile>, MAX> tiles_;
    std::shared_ptr<SkillVO> styleVO;
    std::shared_ptr<SkillStyleTile> currentMouseDownTile_;
    std::shared_ptr<SkillStyleTile> currentSelectedTile_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::MovieClip> effect_;
};
