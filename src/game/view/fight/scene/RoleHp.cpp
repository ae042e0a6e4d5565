#include "game/view/fight/scene/RoleHp.h"

#include <algorithm>

#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/text/TextField.h"

namespace {

// One field draws every bar's name: each name is drawn into its own
// one-frame texture, so the field is free again at once.
rt::TextField& nameField() {
    static std::unique_ptr<rt::TextField> field = [] {
        auto made = std::make_unique<rt::TextField>();
        made->setWidth(100);
        made->setHeight(21);
        made->setFilters({UiConfig::TXT_SHADOW});
        rt::TextFormat format;
        format.font = "STHeitiSC-Medium";
        format.size = 15;
        format.bold = true;
        format.color = 0xFFFFFF;
        format.align = rt::TextFormatAlign::Center;
        made->setDefaultTextFormat(format);
        return made;
    }();
    return *field;
}

double ratio(int value, int max) {
    return max > 0 ? double(value) / max : 0;
}

int add(int value, long long delta, int low, int high) {
    return int(std::clamp<long long>(value + delta, low, std::max(low, high)));
}

std::shared_ptr<ProgressBarStretch> makeBar() {
    auto bar = std::make_shared<ProgressBarStretch>();
    bar->barLength = RoleHp::BAR_LENGTH;
    bar->tweenTime = RoleHp::TWEEN_TIME;
    return bar;
}

}  // namespace

RoleHp::RoleHp() : hpBar(makeBar()), mpBar(makeBar()), nameSprite(std::make_shared<Sprite3D>()) {
    nameSprite->x = NAME_X;
    nameSprite->y = NAME_Y;
    addChild(nameSprite);
}

void RoleHp::setupXml(const std::shared_ptr<const GroupXml>& description) {
    Sprite3DGroup::setupXml(description);
    hpBar->setup(getChild("hpBar"));
    mpBar->setup(getChild("mpBar"));
    // The group's children replace the old ones; the name stays on top.
    addChild(nameSprite);
    showHp();
    showMp();
}

void RoleHp::setData(std::shared_ptr<FightRoleBaseVO> vo) {
    data = std::move(vo);
    if (!data) return;
    // Asked for here rather than in the constructor: a description already
    // read answers at once, and only a finished object takes it as a bar.
    if (!requested_) {
        requested_ = true;
        setupUrl(Config::ASSET_URL + std::string(URL));
    }
    drawName();
    y = BAR_OFFSET_Y;
    turnRound(data->team == "a");
    hpBar->setValue(std::clamp(ratio(data->hp, data->maxHp), 0.0, 1.0));
    mpBar->setValue(std::clamp(ratio(data->mp, data->maxMp), 0.0, 1.0));
}

// Partners show their quality's colour; players and monsters are white. The
// name is a player's text, so it is escaped before it becomes markup.
std::string RoleHp::nameHtml(const FightRoleBaseVO& vo) {
    uint32_t colour = 0xFFFFFF;
    if (vo.quality != 0 && vo.uid() < 0) colour = UiConfig::qualityToColor(vo.quality);
    return StringUtil::setColor(StringUtil::escapeHtml(vo.name()), StringUtil::colorHex(colour));
}

void RoleHp::drawName() {
    rt::TextField& field = nameField();
    field.setHtmlText(nameHtml(*data));
    nameSprite->setup2d(field);
}

void RoleHp::turnRound(bool b) {
    scaleX = b ? 1 : -1;
    x = b ? BAR_OFFSET_X : REVERSE_BAR_OFFSET_X;
}

void RoleHp::updateHpBar(int amount, bool isDel) {
    if (!data) return;
    data->hp = add(data->hp, isDel ? -(long long)amount : amount, 0, data->maxHp);
    showHp();
}

// A dead role stays dead when a bonus goes: the floor of 1 holds only for a
// role still standing.
void RoleHp::updateHpMax(int amount, int buffId, bool isDel) {
    if (!data) return;
    auto remembered = maxHpChange.find(buffId);
    const int old = remembered != maxHpChange.end() ? remembered->second : 0;
    if (isDel) {
        if (remembered == maxHpChange.end()) return;
        maxHpChange.erase(remembered);
        data->maxHp -= old;
        if (data->hp > 0) data->hp = std::max(1, data->hp - old);
    } else {
        // Only the change against the remembered bonus is applied, so a
        // replayed bonus never adds up and its end takes back exactly it.
        const int delta = amount - old;
        maxHpChange[buffId] = amount;
        data->maxHp += delta;
        if (data->hp > 0) data->hp = std::max(1, data->hp + delta);
    }
    showHp();
}

void RoleHp::updateMpBar(int amount, bool isDel) {
    if (!data) return;
    data->mp = add(data->mp, isDel ? -(long long)amount : amount, 0, data->maxMp);
    showMp();
}

void RoleHp::showHp() {
    if (data) hpBar->setProgress(ratio(data->hp, data->maxHp));
}

void RoleHp::showMp() {
    if (data) mpBar->setProgress(ratio(data->mp, data->maxMp));
}

void RoleHp::clear() {
    data = nullptr;
    maxHpChange.clear();
}
