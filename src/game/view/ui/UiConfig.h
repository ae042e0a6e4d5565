#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/view/fight/FightConfig.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/Point.h"
#include "runtime/text/TextFormat.h"

// What every screen shares: the design size the 2D root is scaled against,
// the one UI font and its setters, the named and quality colours, the grey
// and dark filters, the money format, the fight seats and the layout numbers
// that single screens read.
//
//     field->setHtmlText(StringUtil::setColor(name, UiConfig::OPEN_COLOR));
//     UiConfig::setTextFont(*field);
//
// Every label goes through setTextFont after its text is set, so all text of
// the game shows in one face whatever the skin's field asked for. init()
// runs at start-up before any screen exists.
class UiConfig {
public:
    static constexpr int UI_WIDTH = 960;
    static constexpr int UI_HEIGHT = 640;
    // The scale the world scene's roles and map views apply.
    static constexpr double SIZE_3D_NUM = 1;

    static constexpr std::string_view FONT = "STHeitiSC-Medium";
    static inline const rt::TextFormat NORMAL_TXT_FORMAT = [] {
        rt::TextFormat f;
        f.font = std::string(FONT);
        f.size = 16;
        f.color = 0xFFFFFF;
        f.bold = true;
        return f;
    }();
    // Under labels drawn over the world (names, map labels).
    static inline const rt::DropShadowFilter TXT_SHADOW = [] {
        rt::DropShadowFilter s;
        s.distance = 0;
        s.color = 0x000000;
        s.alpha = 1;
        s.blurX = 2;
        s.blurY = 2;
        s.strength = 8;
        return s;
    }();
    static constexpr int TIPS_FONT_SIZE = 20;
    static constexpr int TIPS_FONT_SIZE_NAME = 24;
    static constexpr int NORMALWARN_FONT_SIZE = 23;

    // Colours as the text fields' HTML subset writes them.
    static constexpr std::string_view NORMAL_COLOR = "#FFFFFF";
    static constexpr std::string_view WARN_COLOR = "#FF0000";
    static constexpr std::string_view EMPHASIS_COLOR = "#1EFF00";
    static constexpr std::string_view EXPLAIN_COLOR = "#1EFF00";
    static constexpr std::string_view NO_OPEN_COLOR = "#999999";
    static constexpr std::string_view OPEN_COLOR = "#FFC600";
    static constexpr std::string_view GEM_COLOR = "#888D93";

    // Each colour replaced by its luminance 0.3086 R + 0.6094 G + 0.082 B.
    static inline const rt::ColorMatrixFilter DISABLE_CMF{{
        0.3086, 0.6094, 0.082, 0, 0,  //
        0.3086, 0.6094, 0.082, 0, 0,  //
        0.3086, 0.6094, 0.082, 0, 0,  //
        0,      0,      0,     1, 0,  //
    }};
    static inline const rt::ColorMatrixFilter DARK_CMF{{
        0.7, 0,   0,   0, 0,  //
        0,   0.7, 0,   0, 0,  //
        0,   0,   0.7, 0, 0,  //
        0,   0,   0,   1, 0,  //
    }};

    static constexpr std::string_view ICON_FILE = "icon/";
    static constexpr std::string_view ROLEIMG_FILE = "roleImage/";
    // Below the asset folder, which start-up may change before init().
    static inline std::string FIGHT_ICON_URL = "asset/roleImage/fightSwf/";
    static inline std::string SELECT_BOSS_ICON_URL = "asset/roleImage/selectBossSwf/";

    // Fight seats 1 to 9 of the nine-cell formation around the scene centre;
    // index 0 is no seat. The fight scene's own tables, shared with the
    // screens that stage roles on the same seats.
    static constexpr const FightConfig::SiteTable& ROLE_SITE_A = FightConfig::ROLE_SITE_A;
    static constexpr const FightConfig::SiteTable& ROLE_SITE_B = FightConfig::ROLE_SITE_B;

    // Boss cards by position -1 to 6.
    static inline const std::map<int, rt::Point> BOSSFRAME_CARD_POS = {
        {-1, {-270, -22}}, {0, {-260, -12}}, {1, {-250, -2}}, {2, {-81, -2}},
        {3, {88, -2}},     {4, {257, -2}},   {5, {267, -12}}, {6, {277, -22}}};

    // Icons.
    static constexpr int ICON_SIZE = 80;
    static constexpr int ICON_IMG_X = 44;
    static constexpr int ICON_IMG_Y = 44;
    static constexpr int ICON_IMG_X1 = 47;
    static constexpr int ICON_IMG_Y1 = 47;
    static constexpr int SKILL_ICON_SIZE = 60;
    static constexpr int SKILL_BUFF_ICON_SIZE = 58;
    static constexpr int ESCORT_ICON_SIZE = 90;
    static constexpr int ITEM_ICON_SIZE = 90;
    // Bag grid.
    static constexpr int ITEM_TILE_WIDTH = 101;
    static constexpr int ITEM_TILE_HEIGHT = 101;
    static constexpr int ITEM_PAGE_X = 48;
    static constexpr int ITEM_PAGE_Y = -211;
    static constexpr int ITEMFRAME_MASK_WIDTH = 0;
    // Smithy item.
    static constexpr int ITEM_ICON_X = -267;
    static constexpr int ITEM_ICON_Y = -184;
    static constexpr int ITEM_ICON_INLAY_Y = -60;
    // Role panel.
    static constexpr int ROLE_POST_X = 0;
    static constexpr int ROLE_POST_Y = 0;
    // Digit rows.
    static constexpr int NUM_X_ONE = -275;
    static constexpr int NUM_X_MORE = -291;
    static constexpr int NUM_X_OFFSET = 29;
    static constexpr int NUM_Y = 236;
    static constexpr int ESCORT_NUM_X_ONE = -260;
    static constexpr int ESCORT_NUM_X_MORE = -274;
    static constexpr int ESCORT_NUM_X_OFFSET = 29;
    static constexpr int ESCORT_NUM_Y = 254;
    static constexpr int ARENA_NUM_X_ONE = -160;
    static constexpr int ARENA_NUM_X_MORE = -176;
    static constexpr int ARENA_NUM_Y = 60;
    static constexpr int HOTEL_NUM_X_ONE = 392;
    static constexpr int HOTEL_NUM_X_MORE = 376;
    static constexpr int HOTEL_NUM_Y = 304;
    // Arena prizes.
    static constexpr int ARENA_PRIZE_X = -446;
    static constexpr int ARENA_PRIZE_DIS = 98;
    static constexpr int ARENA_PRIZE_Y = 152;
    // Inn tooltip.
    static constexpr int HOTEL_OUTFRAME_WIDTH = 270;
    // Skill list.
    static constexpr int SKILL_ICON_SIZE_WIDTH = 110;
    static constexpr int SKILL_ICON_SIZE_HEIGHT = 125;
    static constexpr int SKILL_ICON_X = 10;
    static constexpr int SKILL_ICON_Y = 33;
    // Minimaps, as ratios of the map size.
    static constexpr double BIG_MAP_SIZE_X = 0.2734375;
    static constexpr double BIG_MAP_SIZE_Y = 0.2734375;
    static constexpr double SMALL_MAP_SIZE_X = 0.0699869791666666;
    static constexpr double SMALL_MAP_SIZE_Y = 0.0703125;
    // Instance screen.
    static constexpr int INSTANCE_MASKMC_NUM = 8;
    // Tilt game.
    static constexpr int ROCKER_X_LEFT_MAX = -220;
    static constexpr int ROCKER_X_LEFT_MIN = -265;
    static constexpr int ROCKER_X_RIGHT_MAX = 239;
    static constexpr int ROCKER_X_RIGHT_MIN = 200;
    // Buff icon.
    static constexpr int BUFFDRUG_X = 120;
    static constexpr int BUFFDRUG_Y = 88;
    // Tooltips.
    static constexpr int TIPS_MAX_WIDTH = 335;
    static constexpr int TIPS_MIN_WIDTH = 262;
    static constexpr int TIPS_OUT_FRAME_DISTANCE_X = 16;
    static constexpr int TIPS_OUT_FRAME_DISTANCE_Y = 16;
    static constexpr int TIPS_ROW_DISTANCE = 10;
    static constexpr int TIPS_WIDTH_ADD = 15;
    // Confirm dialog.
    static constexpr int WARN_TXT_WIDTH = 350;
    static constexpr int WARN_TXT_Y = 20;
    static constexpr int WARN_BTN_Y = 164;
    // Drama chat.
    static constexpr int CHAT_ROLE_Y = -336;

    // Takes the asset folder into the role-picture folders. Every run type
    // sets the font the same way (the bundled font configuration gives every
    // face name the one CJK font), so there is no setter to choose.
    static void init();
    // The UI font, bold, on the field's current text; its other attributes stay.
    static void setTextFont(rt::TextField& field);
    // The same on the field's default format, for input fields and text set later.
    static void setDefaultTextFont(rt::TextField& field);

    // 0xRRGGBB of quality 1 to 6 (white, green, blue, purple, orange, pink); 0 for any other.
    static uint32_t qualityToColor(int quality);
    // "#RRGGBB" of qualityToColor.
    static std::string qualityHex(int quality);
    // The plain text (a table's or a player's), escaped, in its quality's colour.
    static std::string qualityText(std::string_view plain, int quality);
    // The field's HTML text: the text, in red when `red` is set.
    static void setColor(rt::TextField& field, std::string_view text, bool red);
    // Whole amounts up to 999999, then whole ten-thousands (message 1072) up to
    // 99999999, then whole hundred-millions (message 1073).
    static std::string setMoney(int64_t n);
};
