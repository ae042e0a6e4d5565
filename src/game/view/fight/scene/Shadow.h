#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/gpu/Sprite3D.h"

class FightRole;
class TextureData;

// The shadow under a fight role. Body sets may give each frame a shadow
// position ("shadowX", whole px from the role) and width ("shadow", divided
// by 52 for the x scale) on their SubTexture elements; the shadow follows
// them once per display frame, and keeps its last place on frames that
// give none. The attributes are read once per body set, not every frame.
//
// Made and owned by its role, the first of the role's children.
class Shadow : public Sprite3D {
public:
    static constexpr std::string_view URL = "ui3d/shadow/shadow.xml";
    static constexpr double SHADOW_WIDTH = 52;

    explicit Shadow(FightRole& role);
    ~Shadow() override;

    void show();
    void clear();

private:
    void follow(const rt::Value& = {});
    void readFrames(const std::shared_ptr<TextureData>& body);

    FightRole* role_;
    bool following_ = false;
    bool requested_ = false;
    std::weak_ptr<const TextureData> readFor_;
    std::vector<std::optional<int>> shadowX_;
    std::vector<std::optional<double>> shadowScale_;
};
