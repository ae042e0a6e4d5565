#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"

class IconBitmap;

// An icon cell drawn from a skin ("asset.ui.active.item.Icon" and its kin):
// the quality frame (part "quality", one frame per quality), the picture
// just above the skin's first child, the count (part "numTxt") and a mark
// (part "markMc"); the last two may be missing. The skin's children take no
// touches, so a tap reports the skin, which setName names.
//
//     BaseIcon cell(PublicAsset::icon());
//     cell.setIcon(vo.quality, vo.icon, vo.num > 1 ? std::optional(std::to_string(vo.num)) : std::nullopt);
//
// The cell holds its skin; whoever adds the skin to a screen holds it too.
// Subclasses add their own update that picks what setIcon shows.
class BaseIcon {
public:
    static constexpr std::string_view HERO_ICON = "HeroIcon";

    explicit BaseIcon(std::shared_ptr<rt::DisplayObjectContainer> skin = nullptr,
                      std::string_view skinType = {});
    virtual ~BaseIcon();

    void setSkin(std::shared_ptr<rt::DisplayObjectContainer> skin, std::string_view skinType = {});
    // Mark frame 0 hides the mark; no count text takes the count off the skin.
    void setIcon(int quality, int iconId, std::optional<std::string> count = std::nullopt, int markFrame = 0,
                 bool isPartner = false);
    void setName(std::string_view name);
    void hide();

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<IconBitmap> icon;
    std::shared_ptr<rt::MovieClip> qualityMc;
    std::shared_ptr<rt::TextField> numTxt;

private:
    std::shared_ptr<rt::MovieClip> markMc;
};
