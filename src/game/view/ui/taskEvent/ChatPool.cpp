/*
 * Builds the GPU background of a chat script, with the picture first and the posed figures after
 * it under the same parent bg. loadContent then reports the pool loaded without waiting for the
 * picture. A script without a usable picture gets neither background nor figures.
 */
#include "game/view/ui/taskEvent/ChatPool.h"

#include "engine/gpu/DisplayObject3D.h"
#include "engine/system/StageManager.h"
#include "game/Config.h"
#include "game/data/DecodeString.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/taskEvent/ScriptPath.h"
#include "runtime/value/Value.h"

void ChatPool::loadContent() {
    const std::string picture = root().attr("bg");
    // A missing name and a path that does not resolve both end as nullopt, which leaves bg null.
    auto url = picture.empty() ? std::nullopt : ScriptPath::resolve(BG_FOLDER, picture);
    if (url) {
        bg = std::make_shared<Sprite3D>();
        bg1 = std::make_shared<Sprite3D>();
        bg->addChild(bg1);
        bg1->setupUrl(*url);
        // Dividing as double keeps the fraction: a stage half as wide as BG_3D_WIDHT gives 0.5.
        bg1->scaleX = double(StageManager::width) / Config::BG_3D_WIDHT;
        bg1->scaleY = double(StageManager::height) / Config::BG_3D_HEIGHT;
        for (const rt::XmlNode& role : root().children("Role")) addRole(role);
    }
    loadOver();
}

void ChatPool::addRole(const rt::XmlNode& node) {
    auto role = std::make_shared<BaseRole>();
    role->setInfo(rt::Value(DecodeString::decode(node.attr("style"))).toInt(),
                  rt::Value(DecodeString::decode(node.attr("weaponStyle"))).toInt());
    role->gotoAction(static_cast<int>(node.attrNumber("dir")), node.attr("source"));
    const int pos = static_cast<int>(node.attrNumber("pos"));
    // Seats 1 to 9 of side a, -1 to -9 of side b, as offsets from the centre
    // of the GPU stage; 0 and anything else stands at (0, 0).
    if (pos >= 1 && pos <= 9) {
        role->x = DisplayObject3D::widthHalf + UiConfig::ROLE_SITE_A[pos].x;
        role->y = DisplayObject3D::heightHalf + UiConfig::ROLE_SITE_A[pos].y;
    } else if (pos <= -1 && pos >= -9) {
        // The sign picks the side and the size the seat, so pos -3 reads ROLE_SITE_B[3].
        role->x = DisplayObject3D::widthHalf + UiConfig::ROLE_SITE_B[-pos].x;
        role->y = DisplayObject3D::heightHalf + UiConfig::ROLE_SITE_B[-pos].y;
    }
    role->setName(DecodeString::decode(node.attr("name")));
    bg->addChild(role);
    roleList.push_back(std::move(role));
}

void ChatPool::dispose() {
    // Figures are created only along with bg, so without it there is nothing to release and a
    // repeated call does nothing.
    if (!bg) return;
    bg->dispose();
    bg.reset();
    bg1.reset();
    roleList.clear();
}
