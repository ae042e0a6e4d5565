#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BossFrame;
class IconPic;
class InstanceTableVO;
class PopupSkinLoad;
class Touch;

namespace selectBoss {
class SweepFrame;
}

// The boss cards of an instance run: one card per fight (six at most). In a
// fought run the beaten boss is crossed out and the next card turns face up
// for the tap that starts its fight; in a sweep the cards play the server's
// outcome by themselves. After the last fight, or the sweep, the cards are
// pushed aside and the result panel lists the drops. Each opening reads the
// run's state in InstanceData again.
class SelectBossFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.SelectBossMc";
    static constexpr const char* CLOSE_BTN_CLASS = "asset.ui.active.selectBossMc.CloseBtn";
    static constexpr const char* NAME_CLASS = "asset.ui.active.selectBossMc.NameMc";
    static constexpr std::string_view CLICK = "SelectBossFrame_click_";
    static constexpr int CARDS = 6;
    static constexpr int AUTO_TAP_MS = 200;
    static constexpr double BACKDROP_ALPHA = 0.4;

    explicit SelectBossFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SelectBossFrame() override;

    static std::string skinUrl();
    // The popup once its skin is in; the layer holds it.
    static std::shared_ptr<SelectBossFrame> made() { return made_.lock(); }

    void show() override;
    void hide() override;
    void align() override;

    // Card c, 1 to 6.
    const std::shared_ptr<BossFrame>& card(int c) const { return cardVector_[static_cast<size_t>(c)]; }
    const std::shared_ptr<selectBoss::SweepFrame>& result() const { return result_; }
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    bool closeShown() const;
    int fights() const { return fights_; }
    void tapNext();
    void close();

private:
    static inline std::weak_ptr<SelectBossFrame> made_;

    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onPicturesIn(const rt::Value&);
    void open();
    void listen(bool on);
    void update();
    void onScroll(const rt::Value&);
    void onScrollBack(const rt::Value&);
    void fightStep(int m);
    void sweepStep(int i);
    void crossThenFlip(int beaten, int next, bool sweep);
    void onFlipEnd(int c);
    void onNextAction(const rt::Value& m);
    void onSweepNextAction(const rt::Value& i);
    void onPushAside(const rt::Value& c);
    void onAutoNext(const rt::Value&);
    void onTaskEventOver(const rt::Value&);
    void onClose(const rt::Value&);
    void onClick(const rt::Value& target);
    void cancelAutoTap();
    void afterClose();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> cards_;
    std::shared_ptr<rt::DisplayObject> closeBtn_;
    std::shared_ptr<rt::DisplayObjectContainer> namePlate_;
    std::shared_ptr<IconPic> nameIcon_;
    std::shared_ptr<rt::Sprite> bg_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<selectBoss::SweepFrame> result_;
    std::array<std::shared_ptr<BossFrame>, CARDS + 1> cardVector_;
    std::shared_ptr<InstanceTableVO> instanceTableVO_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::optional<uint64_t> autoNextTimeId_;
    int num_ = 0;
    int fights_ = 0;
    bool showing_ = false;
    bool listening_ = false;
    bool waitingPictures_ = false;
};
