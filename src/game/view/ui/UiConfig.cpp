/*
 * Fills in the picture folders at start-up and holds the shared text helpers: font, quality
 * colours and short money amounts. The quality helpers build on each other, from number to hex to
 * coloured HTML.
 */
#include "game/view/ui/UiConfig.h"

#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "runtime/text/TextField.h"

namespace {

rt::TextFormat uiFont() {
    rt::TextFormat format;
    format.font = std::string(UiConfig::FONT);
    format.bold = true;
    return format;
}

}  // namespace

void UiConfig::init() {
    FIGHT_ICON_URL = Config::ASSET_URL + std::string(ROLEIMG_FILE) + "fightSwf/";
    SELECT_BOSS_ICON_URL = Config::ASSET_URL + std::string(ROLEIMG_FILE) + "selectBossSwf/";
}

void UiConfig::setTextFont(rt::TextField& field) {
    field.setTextFormat(uiFont());
}

void UiConfig::setDefaultTextFont(rt::TextField& field) {
    field.setDefaultTextFormat(uiFont());
}

uint32_t UiConfig::qualityToColor(int quality) {
    static constexpr uint32_t COLORS[] = {0xFFFFFF, 0x1EFF00, 0x0070DD, 0xA335EE, 0xFF8204, 0xFA0EE5};
    // Checked before the table is read, as quality 1 sits at index 0.
    if (quality < 1 || quality > 6) return 0;
    return COLORS[quality - 1];
}

std::string UiConfig::qualityHex(int quality) {
    return StringUtil::colorHex(qualityToColor(quality));
}

std::string UiConfig::qualityText(std::string_view plain, int quality) {
    // Escaping comes first; done after colouring, it would escape the colour markup too.
    return StringUtil::setColor(StringUtil::escapeHtml(plain), qualityHex(quality));
}

void UiConfig::setColor(rt::TextField& field, std::string_view text, bool red) {
    field.setHtmlText(red ? StringUtil::setColor(text, "#ff0000") : std::string(text));
}

// Division drops the remainder: 1239999 shows 123 with message 1072, and 250000000 shows 2 with
// message 1073. Negative amounts are printed in full.
std::string UiConfig::setMoney(int64_t n) {
    if (n <= 999999) return std::to_string(n);
    if (n <= 99999999) return std::to_string(n / 10000) + LanguageConfig::getMsg(1072);
    return std::to_string(n / 100000000) + LanguageConfig::getMsg(1073);
}
