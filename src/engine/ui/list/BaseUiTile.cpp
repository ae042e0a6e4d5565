#include "engine/ui/list/BaseUiTile.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"

void BaseUiTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                       const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    skin = tileSkin;
    parent = listSkin;
    width = skin ? rt::Value(skin->width()).toInt() : 0;
    height = skin ? rt::Value(skin->height()).toInt() : 0;
}

void BaseUiTile::update(const rt::Value&) {}

void BaseUiTile::clear() {}

rt::Value BaseUiTile::data() const {
    return item_;
}
