#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/QvEventDispatcher.h"
#include "engine/ui/list/BaseUiTile.h"
#include "engine/ui/tweenStyle/ITweenTarget.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// A list of any length over the few tile clips a skin draws ("tile_0",
// "tile_1", ... in a row or a column), optionally with a row of page
// indicators (clips whose frame 2 marks the current page).
//
//     list = std::make_shared<TouchList>();
//     list->setup(skin, TouchList::tileClass<MailTile>(), "tile_", "page_");
//     list->update(mails);
//     touch->addEventListener(Touch::MOVE, ...list->move(touch->startX - touch->stageX)...);
//     touch->addEventListener(Touch::MOVE_END, ...list->moveEnd()...);
//
// Only the drawn tiles exist. They form a ring that starts at tile
// startTileId and shows items pointer, pointer + 1, ...: a drag moves the
// ring, and a tile that leaves it on one side is moved to the other and bound
// to its new item there. After a drag a paged list (isAuto) snaps to the next
// or the same page in 200 ms and announces a turn with "page_turn" (true
// forward, false back); a free list glides on (isInertia) and springs back
// only at its ends. The list does not watch the finger: the screen's gesture
// recogniser drives move and moveEnd.
//
// The list must be owned by a shared_ptr: its snaps are tweens of its
// "tilePoint", and the tween holds the list while it runs. The list holds its
// skin and its tiles.
class TouchList : public QvEventDispatcher, public ITweenTarget {
public:
    static constexpr std::string_view PAGE_TURN = "page_turn";
    static constexpr std::string_view DIR_X = "x";
    static constexpr std::string_view DIR_Y = "y";

    using TileClass = std::function<std::shared_ptr<BaseUiTile>()>;
    template <typename T>
    static TileClass tileClass() {
        return [] { return std::make_shared<T>(); };
    }

    // Builds the list on the skin's tile clips, tileName + 0, + 1, ..., and
    // its indicators pageName + 0, ...; obligate tiles may lie before the
    // window's start before the first is recycled (the skin draws that many
    // more than fit).
    virtual void setup(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const TileClass& tileClass,
                       std::string_view tileName = "tile_",
                       std::optional<std::string> pageName = std::nullopt, int32_t obligate = 1);
    // Shows a new or changed item sequence (null clears the list). Without a
    // gotoIndex the scroll position stays while the window still fits the
    // data; with one, that item becomes current.
    virtual void update(const rt::Value& data, int32_t gotoIndex = -1);
    // With -1, of the tile showing the current item; else of tile clip id.
    rt::Value getData(int32_t id = -1) const;
    std::shared_ptr<BaseUiTile> getTile(int32_t id = -1) const;
    // The tile showing item id, or null when it is outside the shown window.
    std::shared_ptr<BaseUiTile> dataIdToTile(int32_t id = -1) const;
    void clearTile();

    // The drag protocol: move with the drag distance (positive when the
    // finger went left or up), moveEnd when it ends, moveStop to freeze.
    virtual void move(int32_t distance);
    virtual void moveEnd();
    virtual void moveStop();

    // The first tile's coordinate along dir; writing lays the ring out from
    // there and recycles the tiles that left it.
    int32_t tilePoint() const;
    void setTilePoint(double value);

    bool getTweenValue(std::string_view name, double& value) const override;
    void setTweenValue(std::string_view name, double value) override;

    std::vector<std::shared_ptr<BaseUiTile>> tileList;
    int32_t tileListLength = 0;
    std::vector<std::shared_ptr<rt::DisplayObject>> pageList;
    std::shared_ptr<rt::DisplayObjectContainer> listSkin;
    rt::Value touchListData = rt::Value::null();
    std::string dir = std::string(DIR_X);
    int32_t tileStart = 0;
    int32_t tileInterval = 0;
    int32_t tileSize = 0;
    int32_t pageCenter = 0;
    int32_t pageInterval = 0;
    int32_t pointer = 0;
    int32_t startTileId = 0;
    int32_t currentTileId = 0;
    int32_t obligate = 1;

    int32_t moveNum = 0;
    // The latest change of the drag distance: the flick speed.
    int32_t moveEndRect = 0;
    int32_t moveStart = 0;
    bool isMoveing = false;

    bool isAuto = true;
    bool isInertia = false;
    int32_t inertiaMinusSpeed = 1;
    int32_t inertiaMax = 30;
    bool isInertiaing = false;

private:
    int32_t length() const;
    bool canLayOut() const { return tileListLength >= 2; }
    // The tile at ring position k (0 the first), wrapping.
    const std::shared_ptr<BaseUiTile>& ringTile(int64_t k) const;
    double coordOf(const BaseUiTile& tile) const;
    void setCoord(BaseUiTile& tile, double value) const;
    void recycle();
    void showPages();
    void setPageFrame(int32_t index, int frame);
    void makeCurrent(int32_t index);
    void snapTo(int64_t value, int32_t ms, std::optional<bool> pageTurn = std::nullopt);
    void onSnapEnd(const rt::Value& forward);
    void startGlide();
    void stopGlide();
    void onGlide(const rt::Value&);
    void onGlideWait(const rt::Value&);

    int32_t speed_ = 0;
    int waitedFrames_ = 0;
};
