#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupCover.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ItemVO;
class PopupSkinLoad;

namespace studyGem {
class GemIcon;
}

// The gem recipe popup that a gem voucher used in the bag opens: the gems
// of the voucher's level whose recipe the player has not learned (at most
// five), one chosen, and the study button that uses the voucher for the
// chosen gem's colour. The voucher is the item the bag's tooltip showed
// last. Its skin comes from a movie of its own.
class StudyGemFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.StudyGemMc";
    static constexpr std::string_view SKIN_FILE = "studyGem.skn";
    static constexpr std::string_view GEM_ICON_NAME = "gemIcon";
    static constexpr int MAX_GEMS = 5;
    static constexpr int MSG_LEARNED = 1185;
    static constexpr int MSG_FAILED = 1186;
    static constexpr int MSG_USE = 99998;

    explicit StudyGemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~StudyGemFrame() override;

    void show() override;
    void hide() override;
    void align() override;
    void update();
    void study();

    static std::string skinUrl();

    // The chosen entry, 1 to 5.
    int tileId = 1;
    const std::array<std::shared_ptr<studyGem::GemIcon>, MAX_GEMS>& icons() const { return icons_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onClick(const rt::Value& target);
    void choose(int id, bool tips);

    PopupCover cover_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::array<std::shared_ptr<studyGem::GemIcon>, MAX_GEMS> icons_;
    std::shared_ptr<ItemVO> voucher_;
};
