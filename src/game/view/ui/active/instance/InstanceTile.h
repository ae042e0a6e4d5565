#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BuildIcon;
class InstanceTableVO;

// One chapter page of the instance window: the chapter's map, a picture per
// open instance, the path lines that join them and the sword over the
// instance to pass next. Its item is the chapter number; its data is the
// map from instance id to the picture shown for it.
class InstanceTile : public BaseUiTile {
public:
    static constexpr const char* MAP_CLASS = "asset.ui.active.instanceMc.map";
    static constexpr const char* LINE_CLASS = "asset.ui.active.instanceMc.Line";

    ~InstanceTile() override;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    int chapter() const { return chapter_; }
    const std::map<int, std::shared_ptr<BuildIcon>>& icons() const { return shown_; }
    std::shared_ptr<BuildIcon> icon(int id) const;
    // The instances whose path lines stand on the page.
    std::vector<int> lineIds() const;
    const std::shared_ptr<InstanceTableVO>& target() const { return target_; }

private:
    void chooseTarget();
    void drawLines();
    void addLine(int id);
    void playStoredLine();
    void onLineFrame(const rt::Value&);
    void stopPlaying();

    std::shared_ptr<rt::DisplayObjectContainer> page_;
    std::shared_ptr<rt::DisplayObject> map_;
    std::vector<std::shared_ptr<BuildIcon>> pool_;
    std::map<int, std::shared_ptr<BuildIcon>> shown_;
    std::map<int, std::shared_ptr<rt::MovieClip>> lines_;
    std::shared_ptr<InstanceTableVO> first_;
    std::shared_ptr<InstanceTableVO> target_;
    std::shared_ptr<rt::MovieClip> playing_;
    int playingId_ = 0;
    int chapter_ = -1;
};
