#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/Listener.h"
#include "runtime/loop/RunLoop.h"

class Sprite3D;

// The full-screen loading screen, layer 4 of the layer stack: a GPU
// background that fills the screen and an optional logo on topLayer of the
// game root, under a 2D panel with the bar, the percentage, an info line and
// a tip that changes every five seconds. While it is up the player counts as
// busy, the popups are hidden and textures upload synchronously.
//
// Features follow one pattern around a teleport or a scene change:
//
//     BigProgress::show(0, Config::ASSET_UI_URL + "loading/bg_6.xml");
//     BigProgress::virtualProgress(2000, rt::listener(&Teleport::onLoaded));
//     void Teleport::onLoaded() { BigProgress::hide(); ... }
//
// Start-up calls init with ALL_LAYER and waits for initOver (or
// INIT_OVER_EVENT) before it shows the screen; the tips layer calls init
// again to become the panel's parent. The class owns its skin and both GPU
// sprites for the whole process; hide takes them off screen and lets their
// textures go. The texture cache keeps the files of every background and
// logo shown (keepEncoded), so a later show has them up inside its call, on
// the frame it is asked for, as if they had never gone.
class BigProgress {
public:
    static constexpr EventName INIT_OVER_EVENT = "BigProgress_INIT_OVER_EVENT";
    static constexpr EventName SHOW_BIGPROGRESS = "big_progress_show";
    static constexpr EventName HIDE_BIGPROGRESS = "big_progress_hide";
    static constexpr std::string_view SKIN_CLASS = "asset.ui.cover.Progress";
    static constexpr double TIPS_TIME = 5000;
    // How long the screen covers the reload of every texture.
    static constexpr double RE_LOAD_TIME = 4000;

    static inline std::string bgUrl;
    static inline std::string smallUrl;
    static inline bool initOver = false;

    static std::string coverUrl();
    // The loading background most callers show, and the one that covers a
    // reload of the textures.
    static std::string standardBgUrl();

    static void init(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    // onBgReady runs once the background is shown, at most once, and never
    // when there is no background.
    static void show(double value = 0, std::string_view bg = {}, std::string_view small = {},
                     rt::Task onBgReady = {});
    static void hide(int gcLevel = 2);
    static bool isShow() { return isShow_; }
    // The info line takes info, or is cleared without it.
    static void setProgress(double value, std::string_view info = {});
    static void setTxt(std::string_view text);
    static void setBg(std::string_view url);
    // The timed progress (its name elsewhere is a C++ keyword): the bar runs
    // from 0 to 1 over lengthMs on the display frames, then the callback
    // runs. A new one replaces the one running, whose callback never runs.
    // hide does not end it.
    static void virtualProgress(double lengthMs, rt::Task callback);
    // The callback that ends a timed progress with hide at level 0.
    static rt::Task hideTask();
    static void hideBar();
    static void updateTips();

    // For tests: the parts as built.
    static const std::shared_ptr<rt::DisplayObjectContainer>& skin() { return skin_; }
    static const std::shared_ptr<Sprite3D>& bg() { return bg_; }
    static const std::shared_ptr<Sprite3D>& small() { return small_; }

    // Back to the state before init, as a new process; for tests.
    static void reset();

private:
    static void onSkinLoaded(const rt::Value& ok);
    static void buildSkin();
    static void setupText(const std::shared_ptr<rt::TextField>& field);
    static void setText(const std::shared_ptr<rt::TextField>& field, std::string_view text);
    static void onBgSetupEnd(const rt::Value&);
    static void onSmallSetupEnd(const rt::Value&);
    static void setSmall(std::string_view url);
    static void armTips();
    static void onTipsTimer();
    static void onEnterFrame(const rt::Value&);
    static void hideAtEnd();
    static void onReLoad(const rt::Value&);
    static void removeFromTop(const std::shared_ptr<Sprite3D>& sprite);
    static void stopVirtual();

    static inline std::weak_ptr<rt::DisplayObjectContainer> parent_;
    static inline std::weak_ptr<Sprite3D> topLayer_;
    static inline bool inited_ = false;
    static inline bool isShow_ = false;

    static inline std::shared_ptr<rt::DisplayObjectContainer> skin_;
    static inline std::shared_ptr<rt::MovieClip> jdt_;
    static inline std::shared_ptr<rt::TextField> txt_;
    static inline std::shared_ptr<rt::TextField> loadInfoTxt_;
    static inline std::shared_ptr<rt::TextField> tipsTxt_;
    static inline BaseProgressBar bar_;
    // Where "jdt" lies from the bar in the skin, kept as the bar slides.
    static inline double jdtOffset_ = 0;
    static inline std::shared_ptr<Sprite3D> bg_;
    static inline std::shared_ptr<Sprite3D> small_;

    static inline rt::Task onBgReady_;
    static inline rt::RunLoop::Id tipsTimer_ = 0;

    static inline double virtualTime_ = 0;
    static inline double virtualStart_ = 0;
    static inline rt::Task virtualCallback_;
    static inline bool virtualRunning_ = false;
};
