#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class RightFrameBtnBase;
class Touch;
// The notice panel: a modal popup that shows the first eight raised notice
// buttons of RightFrameManager in a grid of tiles ("tile_0" to "tile_7").
// A tap on a button calls its click, on which its source acts; a tap beside
// the panel does nothing, only "closeBtn" closes it. It redraws on every
// "info_btn_update" while it shows, so a source that lowers its own button
// inside its click sees the panel redrawn at once.
//
// Opened and closed only through the popup host (PopupLayer::show and hide
// with this class); made on the first show and kept. Hidden, it holds no
// button skin, which the go-home source relies on.
class RightFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.fixed.RightFrameMc";
    static constexpr std::string_view TILE_NAME = "tile_";
    static constexpr std::string_view CLOSE_BTN = "closeBtn";
    static constexpr size_t BTN_NUM = 8;

    explicit RightFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~RightFrame() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void draw(const rt::Value& = rt::Value());
    void emptyTiles();
    void onClick(const rt::Value& target);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::Sprite> bg_;
    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> tiles_;
    bool showing_ = false;
};
