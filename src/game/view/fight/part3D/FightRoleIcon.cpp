#include "game/view/fight/part3D/FightRoleIcon.h"

#include "game/view/fight/FightLoad.h"

void FightRoleIcon::setupXml(const std::string& name) {
    xmlName = name;
    auto texture = FightLoad::roleTexture(styleId, name);
    if (texture) {
        setup(texture);
    } else {
        removeTextureData();
    }
}
