#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/ui/list/TouchList.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;

// The pharmacy's recipe pager: pages of twelve recipes of one kind, the
// learned ones first, each group by grade and then item id. A tap on an
// icon highlights it and asks the detail panel to show its row; a refine
// plays the success effect on the remembered icon.
class PrescriptionList : public TouchList {
public:
    static constexpr EventName ATTR_UPDATE = "pharmacy_attr_update";
    static constexpr std::string_view TILE_NAME = "tile_";

    explicit PrescriptionList(std::shared_ptr<rt::DisplayObjectContainer> listSkin);
    ~PrescriptionList() override;

    // The sorted drug ids of kind, for updateFrame and its tests.
    static std::vector<int> ordered(int type);
    void updateFrame(int type);
    void show();
    void hide();
    void clearSelect();
    void showMakeEffect(std::function<void()> callBackFun);
    void setCurClickObj(int tileId = -1, int iconId = -1, bool isClick = false);

    int curTile() const { return curTile_; }
    int curIcon() const { return curIcon_; }
    int pageCount() const { return static_cast<int>(touchListData.size()); }

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void onEffect(const rt::Value& done);
    void onEnterFrame(const rt::Value&);
    void selectAgain();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::DisplayObject> select_;
    std::shared_ptr<rt::MovieClip> effect_;
    std::function<void()> effectDone_;
    int curTile_ = -1;
    int curIcon_ = -1;
    bool clicked_ = false;
};
