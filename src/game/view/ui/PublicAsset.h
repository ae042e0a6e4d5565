#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"

// The shared skin pieces of the public skin movie "login": each getter makes
// a new instance of its class, so callers own what they get and may add it
// wherever they like. A getter answers null while the movie is not loaded
// (or does not define the class); callers that run before it check.
//
//     auto selected = PublicAsset::iconSelected();
//     if (selected) cell->addChild(selected);
//
// The digit clips come back as clips, since their callers pick a frame.
class PublicAsset {
public:
    using Object = std::shared_ptr<rt::DisplayObject>;
    using Clip = std::shared_ptr<rt::MovieClip>;

    static Object txtMc();
    static Object strenEffect();
    static Object helpMc();
    static Object lvUpEffect();
    static Object roleLvUpEffect();
    static Object iconSelected();
    static Object skillIcon();
    static Object addSelected();
    static Object roleMc();
    static Object attribute();
    static Object xzg();
    static Object iconDrag();
    static Object acceptTaskLight();
    static Object tipsOutMc();
    static Object vipMc();
    static Object lookMc();
    static Object lockMc();
    static Object icon();
    static Object rightNowBtn();
    static Object ruyiEffect();
    static Object guideRoleMc();
    static Object guideHandMc();
    static Object putInBtn();
    static Object takeOutBtn();
    static Object bigFrame();
    // The tutorial's highlight frame of a given size ("...IconSelected" w "x" h).
    static Object getIconSelected(int w, int h);
    static Object getChuXianGuang();
    static Clip getDigit();
    static Clip getBigBlueDigit();
    static Clip getBigGoldDigit();
    // Ignores touches, so the help button under it still takes them.
    static Object getHelpLight();
    static Clip getTimeString();

    static constexpr std::string_view DIGIT = "asset.ui.active.fightMc.AddBloodMc";
    static constexpr std::string_view BIG_BLUE_DIGIT = "asset.ui.digit.BigBlueMc";

private:
    static Object make(std::string_view className);
    static Object named(std::string_view className, std::string_view name);
    static Clip clip(std::string_view className);
};
