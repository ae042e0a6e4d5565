#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ActiveSkinLoad;
class PrayFrame;
class Touch;
namespace rt {
class DisplayObjectContainer;
}  // namespace rt

// The guild shrine of the guild station: ingots offered for the member's
// contribution (praying) or the guild's wealth (incense), each in three
// grades, with the guild's log of each. The two tabs choose the page; the
// page chosen last is the one a new opening shows, once the member list
// has arrived.
class PrayMainFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.SunvelMc";
    static constexpr int HELP = 120001;
    static constexpr int PRAY = 1, INCENSE = 2;

    explicit PrayMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~PrayMainFrame() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<PrayFrame>& page() const { return page_; }
    bool isShowing() const { return shown_; }

private:
    void load();
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void init();
    void onClick(const rt::Value& target);
    void choose(int kind);
    void tab(int kind, int frame);
    void help();
    void removeLight();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<PrayFrame> page_;
    std::shared_ptr<Touch> touch_;
    std::unique_ptr<ActiveSkinLoad> skinLoad_;
    std::function<bool()> memberWait_;
    int kind_ = PRAY;
    bool showing_ = false;
    bool shown_ = false;
};
