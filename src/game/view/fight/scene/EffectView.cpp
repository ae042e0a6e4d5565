/*
 * Draws an effect sprite with normal or additive blending, as present learns from its texture
 * set's filter attribute.
 */
#include "game/view/fight/scene/EffectView.h"

#include "engine/gpu/texture/TextureData.h"
#include "runtime/codec/XmlNode.h"

using rt::gpu::BlendFactor;

// The description is read once per texture set, not on every draw.
bool EffectView::isAdditive() {
    const auto& data = textureData;
    // A new set differs from the remembered one and is read again; before the first set both are
    // null and the flag stays false.
    if (checkedFor_.lock() != data) {
        checkedFor_ = data;
        additive_ = data && data->xml().attr("filter") == "1";
    }
    return additive_;
}

void EffectView::present() {
    if (isAdditive()) {
        presentAdditive(*this);
    } else {
        Sprite3D::present();
    }
}

void EffectView::presentAdditive(Sprite3D& sprite) {
    auto& context = DisplayObject3D::context3D;
    if (context) context->setBlendFactors(BlendFactor::SourceAlpha, BlendFactor::SourceAlpha);
    // The qualified call bypasses the virtual present, which would lead an EffectView back here
    // without end.
    sprite.Sprite3D::present();
    if (context) context->setBlendFactors(BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha);
}
