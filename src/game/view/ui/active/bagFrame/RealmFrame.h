#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

// The realm panel of the bag window: the realm's name and layer, the ten
// main levels as tiles (ahead, passed, current), the bonus the current step
// holds, and the step area (its cost and button, the level it needs, or the
// top). The bag window owns the panel and drives it: init once its skin is
// in (the panel takes the part "realmMc" and keeps it detached until shown),
// show when the realm tab is chosen, hide when another is.
//
// A step toasts its refusal, or takes the learn points at once, sends, plays
// the step effect and waits behind the busy indicator for the realm's answer,
// on which it redraws. The panel redraws on show and on that answer only.
class RealmFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view EFFECT_CLASS = "asset.ui.active.bag.RealmEffect";
    static constexpr std::string_view STEP_SOUND = "sound/strengthen.mp3";

    static const std::shared_ptr<RealmFrame>& getInstance();

    void init(const std::shared_ptr<rt::DisplayObjectContainer>& p_skin,
              const std::shared_ptr<rt::DisplayObjectContainer>& p_parent);
    void show() override;
    void hide() override;
    void align() override {}
    void update();
    void eventUpdate(const rt::Value& b);

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<rt::MovieClip>& effect() const { return effect_; }

    // Forgets the panel; for tests.
    static void reset();

private:
    void onClick(const rt::Value& target);
    void onLvUp();
    void onEffectFrame(const rt::Value&);
    void updateStepArea();
    std::string attrText() const;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::MovieClip> mc_;
    std::shared_ptr<rt::MovieClip> effect_;
    std::shared_ptr<Touch> touch_;

    static inline std::shared_ptr<RealmFrame> instance_;
};
