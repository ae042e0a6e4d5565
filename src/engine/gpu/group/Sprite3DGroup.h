#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/group/GroupXml.h"

class Sprite3DTween;

// A composite animation: a GPU node whose children and their movement come
// from a group description (GroupXml). It has no texture of its own.
//
//     auto clouds = std::make_shared<Sprite3DGroup>();
//     clouds->addEventListener(Sprite3D::PLAY_END, rt::listener(this, &Login::onCycle));
//     clouds->setupUrl("login/clouds.xml");
//     clouds->setIsPlaying(true);
//
// The timeline counts passes of the renderer: each walk of a playing group
// with more than one frame steps it once, before the children are walked.
// A cycle is totalFrames + 1 passes: frames 1 to totalFrames, then one pass
// at position 0, after which "play_end" goes out and the next step puts the
// children back to their starting values. Tweens run on the hub's
// "enterFrame" over end - start + 1 display frames.
//
// Descriptions are read once per URL and shared by every group; one that
// cannot be fetched or read is remembered as none, and groups asking for it
// stay empty. "setup_end" follows once every child has its texture.
class Sprite3DGroup : public Sprite3D {
public:
    using Value = GroupXml::Value;

    static constexpr std::string_view SETUP_REFUSED = "此方法被禁用,请使用setupUrl";

    // Forgets every cached description; for tests.
    static void clearCache();

    Sprite3DGroup();
    ~Sprite3DGroup() override;

    // The timeline position; 0 is the position before frame 1.
    int cFrame = 0;
    int totalFrames = 1;

    void setupUrl(const std::string& url, bool isInteraction = true) override;
    // Groups are set up from URLs only: throws std::logic_error.
    void setup(const std::shared_ptr<TextureData>& data, bool sendEvent = true) override;
    void rePlay();
    std::shared_ptr<Sprite3D> getChild(const std::string& name) const;
    void clearChildObj();
    void addUv(const StageValue& parentState) override;
    void dispose() override;

    int loadingChildren() const { return needLoadNum; }

protected:
    virtual void setupXml(const std::shared_ptr<const GroupXml>& description);

    std::map<std::string, std::shared_ptr<Sprite3D>> childObj;
    int needLoadNum = 0;

private:
    // Every description read so far; null for one that could not be had.
    static std::unordered_map<std::string, std::shared_ptr<const GroupXml>>& cache();

    void step();
    void setValues(Sprite3D& child, const Value& v);
    void startTween(const std::string& name, const Value& v);
    void onDescription(const rt::Value& answer);
    void onChildSetup(const rt::Value& payload);
    void onTweenEnd(const rt::Value& name);
    void stopLoading();

    std::string url_;
    bool loading_ = false;
    bool applying_ = false;
    std::shared_ptr<const GroupXml> description_;
    std::map<std::string, std::shared_ptr<Sprite3DTween>> tweenTargets_;
    std::set<std::string> tweeningDict;
};
