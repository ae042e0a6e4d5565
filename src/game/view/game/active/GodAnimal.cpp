#include "game/view/game/active/GodAnimal.h"

#include <string>

#include "game/Config.h"
#include "game/data/league/GodVO.h"
#include "game/view/game/active/ActiveLayer3d.h"
#include "game/view/game/active/RoleIcon.h"

namespace {

constexpr int FIGHTING = 2;

}  // namespace

GodAnimal::GodAnimal() {
    forks_->y = -200;
    shadow3D = std::make_shared<Sprite3D>();
    // The animal's own picture replaces the role shadow; the large shadow
    // is a child of its own, under everything else.
    removeTextureData();
}

double GodAnimal::forksY(int type) {
    switch (type) {
        case 29:
            return -370;
        case 31:
            return -260;
        default:
            return -200;
    }
}

void GodAnimal::update(std::shared_ptr<GodVO> record) {
    vo = std::move(record);
    if (!vo || vo->state == 0) {
        hide();
        return;
    }
    if (vo->state == FIGHTING) {
        setForks();
    } else {
        hideForks();
    }
    forks_->y = forksY(vo->type);
    mouseEnabled = false;
    scaleX = vo->reverse ? -1 : 1;
    x = vo->x;
    y = vo->y;
    if (ActiveLayer3d::instance) ActiveLayer3d::instance->addAndSortRole(*this);
    // The id is a parsed integer: the path stays inside the building folder.
    setupUrl(Config::ASSET_URL + "building/" + std::to_string(vo->xmlId) + ".xml");
    setIsPlaying(true);
    shadow3D->setupUrl(Config::ASSET_URL + "ui3d/shadow/shadow.xml");
    shadow3D->scaleX = 156.0 / 52;
    shadow3D->scaleY = 52.0 / 25;
    shadow3D->x = 20;
    shadow3D->y = -50;
    if (shadow3D->parent() != this) addChildAt(shadow3D, 0);
}

void GodAnimal::hide() {
    if (!parent()) return;
    parent()->removeChild(this);
    removeTextureData();
    shadow3D->removeTextureData();
    if (shadow3D->parent() == this) removeChild(shadow3D.get());
    hideForks();
}
