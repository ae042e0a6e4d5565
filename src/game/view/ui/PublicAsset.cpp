/*
 * Creates shared skin pieces by class name through the runtime's class registry. The getters are
 * thin wrappers that fix the class name and pass through one of three helpers: make() for a plain
 * display object, named() for one that also needs an instance name, and clip() for one whose
 * frames the caller drives. Nothing is cached here, so two calls to a getter ask the registry
 * twice.
 */
#include "game/view/ui/PublicAsset.h"

#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

// Returns what the registry gives, null included, so each getter built on it hands a null on to
// its caller.
PublicAsset::Object PublicAsset::make(std::string_view className) {
    return rt::ClassRegistry::instance().create(className);
}

// Sets the instance name before the object is handed out, so code that tells parts apart by name
// finds it from the start. A null object is returned as it is, without the name.
PublicAsset::Object PublicAsset::named(std::string_view className, std::string_view name) {
    auto object = make(className);
    if (object) object->setName(name);
    return object;
}

// Asks the registry for a MovieClip directly, which spares callers a cast before they pick a
// frame.
PublicAsset::Clip PublicAsset::clip(std::string_view className) {
    return rt::ClassRegistry::instance().create<rt::MovieClip>(className);
}

PublicAsset::Object PublicAsset::txtMc() {
    return make("asset.ui.TxtMc");
}
PublicAsset::Object PublicAsset::strenEffect() {
    return make("asset.ui.StrenEffect");
}
PublicAsset::Object PublicAsset::helpMc() {
    return make("asset.ui.HelpMc");
}
PublicAsset::Object PublicAsset::lvUpEffect() {
    return make("asset.ui.LvUpEffect");
}
PublicAsset::Object PublicAsset::roleLvUpEffect() {
    return make("asset.ui.RoleLvUp");
}
PublicAsset::Object PublicAsset::iconSelected() {
    return make("asset.ui.active.item.IconSelected");
}
PublicAsset::Object PublicAsset::skillIcon() {
    return make("asset.ui.active.skill.SkillIconMc");
}
PublicAsset::Object PublicAsset::addSelected() {
    return make("asset.ui.active.skill.AddSelected");
}
PublicAsset::Object PublicAsset::roleMc() {
    return make("asset.ui.active.item.RoleMc");
}
PublicAsset::Object PublicAsset::attribute() {
    return make("asset.ui.active.item.AttrbuteMc");
}
PublicAsset::Object PublicAsset::xzg() {
    return make("asset.ui.xzg");
}
PublicAsset::Object PublicAsset::iconDrag() {
    return make("asset.ui.active.item.IconDrag");
}
PublicAsset::Object PublicAsset::acceptTaskLight() {
    return make("asset.ui.AcceptTaskLight");
}
PublicAsset::Object PublicAsset::tipsOutMc() {
    return make("asset.ui.tips.OutMc");
}
PublicAsset::Object PublicAsset::vipMc() {
    return make("asset.ui.VipTiaoZhen");
}
PublicAsset::Object PublicAsset::lookMc() {
    return make("asset.ui.LookMc");
}
PublicAsset::Object PublicAsset::lockMc() {
    return make("asset.ui.gzjsan");
}
PublicAsset::Object PublicAsset::icon() {
    return make("asset.ui.active.item.Icon");
}
// The instance name differs from the class name: it carries no "asset.ui." prefix.
PublicAsset::Object PublicAsset::rightNowBtn() {
    return named("asset.ui.rightNowBtn", "rightNowBtn");
}
PublicAsset::Object PublicAsset::ruyiEffect() {
    return make("asset.ui.RuYiTeXiao");
}
PublicAsset::Object PublicAsset::guideRoleMc() {
    return make("asset.ui.GuideRoleMc");
}
PublicAsset::Object PublicAsset::guideHandMc() {
    return make("asset.ui.GuideHandMc");
}
PublicAsset::Object PublicAsset::putInBtn() {
    return named("asset.ui.PutInBtn", "putInBtn");
}
PublicAsset::Object PublicAsset::takeOutBtn() {
    return named("asset.ui.TakeOutBtn", "takeOutBtn");
}
PublicAsset::Object PublicAsset::bigFrame() {
    return make("asset.ui.bigFrameMc");
}

// The size becomes part of the class name: 80 and 60 give "asset.ui.active.IconSelected80x60".
// Width comes first, and only sizes the skin movie defines as classes can be made.
PublicAsset::Object PublicAsset::getIconSelected(int w, int h) {
    return make("asset.ui.active.IconSelected" + std::to_string(w) + "x" + std::to_string(h));
}

PublicAsset::Object PublicAsset::getChuXianGuang() {
    return make("asset.ui.ChuXianGuang");
}
PublicAsset::Clip PublicAsset::getDigit() {
    return clip(DIGIT);
}
PublicAsset::Clip PublicAsset::getBigBlueDigit() {
    return clip(BIG_BLUE_DIGIT);
}
PublicAsset::Clip PublicAsset::getBigGoldDigit() {
    return clip("asset.ui.active.vipMc.numMc");
}

// Both switches are needed: the first stops the light itself from taking touches, the second stops
// the parts inside it. Each is set only if the object has that type, and a null light fails both
// casts and is returned as null.
PublicAsset::Object PublicAsset::getHelpLight() {
    auto light = make("asset.ui.diaoPaiGuang");
    if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(light.get()))
        interactive->setMouseEnabled(false);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(light.get()))
        container->setMouseChildren(false);
    return light;
}

PublicAsset::Clip PublicAsset::getTimeString() {
    return clip("asset.ui.numberMc");
}
