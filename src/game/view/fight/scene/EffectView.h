#pragma once

#include <memory>

#include "engine/gpu/Sprite3D.h"

class TextureData;

// The sprite of a fight effect (skill effects, buff effects, the role
// creation preview). A texture set whose description says filter="1" is
// drawn with its colours added onto the scene (source alpha for both
// factors); the scene's usual blending is restored after the quad.
class EffectView : public Sprite3D {
public:
    void present() override;

    // Draws the present quad with the additive factors.
    static void presentAdditive(Sprite3D& sprite);

private:
    bool isAdditive();

    std::weak_ptr<const TextureData> checkedFor_;
    bool additive_ = false;
};
