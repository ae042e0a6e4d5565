/*
 * Draws one role on the map: a shadow, its figure, a name, a guild name and two optional animated
 * sprites. init makes the sprites once, and the setters afterwards load pictures into them or add
 * and remove them. Both names are drawn through text fields shared between roles, so a setter
 * fills the field and at once hands it to the role's own sprite with setup2d. gotoAction remembers
 * the last action and facing, which lets repeated calls return early.
 */
#include "game/view/game/active/BaseRole.h"

#include <cmath>

#include "engine/system/StageManager.h"
#include "game/Config.h"
#include "game/data/map/MapData.h"
#include "game/view/game/active/RoleIcon.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/text/TextField.h"

namespace {

constexpr const char* APERTURES[] = {"ui3d/goHome/vip.xml", "ui3d/goHome/gongJiGuang.xml",
                                     "ui3d/goHome/fangYuGuang.xml"};

std::unique_ptr<rt::TextField> makeField() {
    auto field = std::make_unique<rt::TextField>();
    field->setWidth(128);
    field->setHeight(32);
    field->setFilters({UiConfig::TXT_SHADOW});
    field->setDefaultTextFormat(BaseRole::TEXT_FORMAT());
    return field;
}

std::unique_ptr<rt::TextField>& nameFieldSlot() {
    static std::unique_ptr<rt::TextField> field;
    return field;
}

std::unique_ptr<rt::TextField>& leagueFieldSlot() {
    static std::unique_ptr<rt::TextField> field;
    return field;
}

}  // namespace

int BaseRole::NO_SHOW_X() {
    // Worked out on the first call and then kept, so StageManager::width must be set by then; a
    // width of 960 gives 480 + 40 = 520.
    static const int value = (StageManager::width >> 1) + 40;
    return value;
}

int BaseRole::NO_SHOW_Y() {
    static const int value = (StageManager::height >> 1) + 30;
    return value;
}

rt::TextFormat BaseRole::TEXT_FORMAT() {
    rt::TextFormat f;
    f.font = "STHeitiSC-Medium";
    f.size = 16;
    f.color = 16777215;
    f.bold = true;
    f.align = rt::TextFormatAlign::Center;
    return f;
}

rt::TextFormat BaseRole::RED_TEXT_FORMAT() {
    rt::TextFormat f = TEXT_FORMAT();
    f.color = 16711680;
    return f;
}

void BaseRole::initStatic() {
    if (!nameFieldSlot()) nameFieldSlot() = makeField();
    if (!leagueFieldSlot()) leagueFieldSlot() = makeField();
}

rt::TextField& BaseRole::nameField() {
    initStatic();
    return *nameFieldSlot();
}

rt::TextField& BaseRole::leagueField() {
    initStatic();
    return *leagueFieldSlot();
}

BaseRole::BaseRole() {
    // Inside a constructor no subclass's version could run, so a subclass does its own set-up in
    // its own constructor or later.
    BaseRole::init();
}

BaseRole::~BaseRole() = default;

void BaseRole::init() {
    mouseEnabled = true;
    roleIcon_ = std::make_shared<RoleIcon>();
    nameSp_ = std::make_shared<Sprite3D>();
    // Half of the text field's width of 128, so the centred text lies in the middle of the role's
    // x.
    nameSp_->x = -64;
    nameSp_->y = 20;
    // This sprite, forks_ and aperture_ are made here but not added. Their setters add them when
    // needed, which is why the code below checks their parent.
    leagueNameSp_ = std::make_shared<Sprite3D>();
    leagueNameSp_->x = -64;
    leagueNameSp_->y = -140;
    setupUrl(Config::ASSET_URL + "ui3d/shadow/shadow.xml");
    addChild(roleIcon_);
    addChild(nameSp_);
    forks_ = std::make_shared<Sprite3D>();
    forks_->y = -130;
    aperture_ = std::make_shared<Sprite3D>();
}

void BaseRole::setInfo(int32_t styleId, int32_t weaponStyle) {
    roleIcon_->setInfo(styleId, weaponStyle);
}

void BaseRole::gotoAction(int dir, std::string_view action, bool force) {
    if (dir < 1 || dir > 9 || DirList[size_t(dir)].set == 0) return;  // 5 and unknown facings have no picture
    // Repeating the present action and facing would load the same picture again; force asks for
    // exactly that.
    if (!force && action == currentAction && dir == currentDir) return;
    const DirSet& d = DirList[size_t(dir)];
    roleIcon_->setupXml(std::string(action) + "_" + std::to_string(d.set) + ".xml");
    // Facings can share a picture set, told apart by mirroring. Just the icon is flipped; the
    // names are its siblings and stay readable. Action "run" with set 6 loads "run_6.xml".
    roleIcon_->scaleX = d.mirrored ? -1 : 1;
    currentAction = std::string(action);
    currentDir = dir;
}

void BaseRole::testAlpha() {
    // Judged from the present x and y, so it has to be called again after the role moves.
    roleIcon_->alpha = MapData::isAlpha(int32_t(std::trunc(x)), int32_t(std::trunc(y))) ? 0.7 : 1;
}

void BaseRole::setName(const std::string& name) {
    rt::TextField& field = nameField();
    // The field is shared and may hold the format of an earlier use, so it is set afresh each
    // time.
    field.setDefaultTextFormat(TEXT_FORMAT());
    field.setText(name);  // plain text: a player's name is never read as markup
    nameSp_->setup2d(field);
}

void BaseRole::setLeagueName(const std::string& name) {
    if (name.empty()) {
        // An empty name takes the label off, and doing so twice is harmless; the sprite is kept
        // for a later name.
        if (leagueNameSp_->parent() == this) removeChild(leagueNameSp_.get());
        return;
    }
    rt::TextField& field = leagueField();
    rt::TextFormat format = TEXT_FORMAT();
    format.color = GUILD_COLOR;
    field.setDefaultTextFormat(format);
    field.setText("<" + name + ">");
    leagueNameSp_->setup2d(field);
    if (leagueNameSp_->parent() != this) addChild(leagueNameSp_);
}

void BaseRole::setForks() {
    // Already shown: return without loading again, so a running animation is not restarted.
    if (forks_->parent() == this) return;
    forks_->setupUrl(Config::ASSET_URL + "ui3d/daoJian/daoJian.xml");
    forks_->setIsPlaying(true);
    addChild(forks_);
}

void BaseRole::hideForks() {
    if (forks_->parent() != this) return;
    forks_->setIsPlaying(false);
    removeChild(forks_.get());
}

void BaseRole::setAperture(int type) {
    // An unknown type falls back to the first picture, so the array index stays within 0 to 2.
    if (type < 0 || type > 2) type = 0;
    aperture_->setupUrl(Config::ASSET_URL + APERTURES[type]);
    aperture_->setIsPlaying(true);
    // Index 0 puts it beneath the icon and the names. There is no early return as in setForks,
    // because the type may differ from the one shown.
    addChildAt(aperture_, 0);
}

void BaseRole::hideAperture() {
    if (aperture_->parent() != this) return;
    aperture_->setIsPlaying(false);
    removeChild(aperture_.get());
}

void BaseRole::dispose() {
    // Each sprite is disposed by hand, since some may be off the role at this moment and could not
    // be reached through its children.
    nameSp_->dispose();
    leagueNameSp_->dispose();
    roleIcon_->dispose();
    forks_->dispose();
    aperture_->dispose();
    TouchView::dispose();
}
