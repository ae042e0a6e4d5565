#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupCover.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DrugIcon;
class PopupSkinLoad;

// The popup that a recipe item's use opens while some of its drugs are not
// learned: up to five of them to choose from, and the study that sends the
// recipe item's use with the chosen drug. The recipe item is the one the
// item tooltip holds, read at every showing; place 1 is chosen at once. The
// learned set changes only with the server's next list.
class StudyDrugFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.StudyDrugMc";
    static constexpr std::string_view GEM_ICON_NAME = "gemIcon";
    static constexpr int PLACES = 5;
    static constexpr double BACKDROP_ALPHA = 0.4;
    static constexpr int CHOOSE_MSG = 1184;
    static constexpr int UNLOCKED_MSG = 1185;
    static constexpr int FAILED_MSG = 1186;
    static constexpr int USE_MSG = 99998;

    // Place 1's position on the skin; place 4 anchors its tooltip there.
    static inline double icon4X = 0;
    static inline double icon4Y = 0;

    explicit StudyDrugFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~StudyDrugFrame() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<DrugIcon>& place(int n) const { return icons_[n - 1]; }
    int chosen() const { return chosen_; }
    int recipeId() const { return recipeId_; }
    void choose(int n);
    void study();

private:
    void load();
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void fill();
    void onClick(const rt::Value& target);
    void onStudied(const rt::Value& reply);

    PopupCover cover_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> select_;
    std::array<std::shared_ptr<DrugIcon>, PLACES> icons_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    int chosen_ = 0;
    int recipeId_ = 0;
};
