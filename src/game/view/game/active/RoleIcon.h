#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/gpu/Sprite3D.h"
#include "runtime/loop/Listener.h"

class TextureData;

// The figure of a walking role: one animated body picture for the current
// action and facing, and a weapon sprite on top kept frame by frame in step
// with it. Every picture the icon has shown stays referenced in its pool, so
// turning or switching between standing and running never waits for a load;
// a change of look gives the whole pool back.
//
//     icon->setInfo(style, weapon);
//     icon->setupXml("run_6.xml");   // role/<style>/run_6.xml, and the weapon's
class RoleIcon : public Sprite3D {
public:
    RoleIcon();
    ~RoleIcon() override;

    int32_t styleId = 0;
    int32_t weaponStyle = 0;
    std::string roleUrl;
    std::string avatarUrl;
    bool isSetInfo = false;

    void setInfo(int32_t styleId, int32_t weaponStyle);
    void setupXml(const std::string& xmlName);
    void setWeapon(int32_t weaponStyle);
    void addUv(const StageValue& parentState) override;
    void dispose() override;

    const std::optional<std::string>& xmlName() const { return xmlName_; }
    const std::shared_ptr<Sprite3D>& avatarIcon() const { return avatarIcon_; }
    size_t poolSize() const { return pool_.size(); }

private:
    void onSetupEnd(const rt::Value& node);
    void showFromPool(Sprite3D& sprite, const std::string& url);
    void showWeapon();
    void hideWeapon();
    void clearPool();

    std::optional<std::string> xmlName_;
    std::shared_ptr<Sprite3D> avatarIcon_;
    std::unordered_map<std::string, std::shared_ptr<TextureData>> pool_;
    rt::Callback onSetupEnd_;
};
