#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class SoundBar;
class Touch;

// The sound settings popup, opened from the system menu:
//
//     PopupLayer::show(FrameClass::of<MusicFrame>());
//
// Two volume sliders (music and effects), a switch with a tick for each of
// them and one for the icons above the world's buildings, and a close
// button, over a transparent backdrop that keeps taps from what lies below.
// The skin comes from its own movie; until it has loaded the busy indicator
// blocks input without dimming, and a movie that fails to load leaves the
// popup empty rather than trapping the player behind a backdrop.
class MusicFrame : public rt::Object, public IChildFrame {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.MusicMc";

    explicit MusicFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~MusicFrame() override;

    // The skin movie's address in the install folder.
    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    std::weak_ptr<rt::DisplayObjectContainer> parent;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<SoundBar> musicBar;
    std::shared_ptr<SoundBar> effectBar;
    std::shared_ptr<rt::DisplayObjectContainer> musicBtn;
    std::shared_ptr<rt::DisplayObjectContainer> effectBtn;
    std::shared_ptr<rt::DisplayObjectContainer> setBuildingBtn;
    std::shared_ptr<rt::Sprite> bg;
    std::shared_ptr<Touch> touch;

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void buildParts();
    void onClick(const rt::Value& target);
    void onMusicBtn();
    void onEffectBtn();
    void onBuildingBtn();
    // The name of the button a tapped object belongs to; empty for none.
    std::string_view buttonOf(const rt::DisplayObject* object) const;
    void drawBackdrop();

    std::unique_ptr<PopupSkinLoad> skinLoad_;
};
