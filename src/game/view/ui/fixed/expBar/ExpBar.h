#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;

// The experience bar along the bottom edge, stretched to the screen's width:
// the player's experience over the level's need, tweened in 500 ms. It
// follows "data_exp_update" from its load on, shown or not. The fixed layer
// and the instance screen each put it into themselves with start.
class ExpBar : public BaseProgressBar, public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.fixed.ExpBar";
    static constexpr double TWEEN_MS = 500;

    // Held by the fixed layer; weak, so the layer's end (at exit too) is the bar's.
    static inline std::weak_ptr<ExpBar> instance;

    explicit ExpBar(rt::DisplayObjectContainer& parent);
    ~ExpBar() override;

    static std::string skinUrl();

    void start(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    void update(const rt::Value& = rt::Value());
    void align();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    double skinW_ = 0;
    double skinH_ = 0;
};
