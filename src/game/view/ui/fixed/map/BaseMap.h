#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseRole;
class MarkBitmap;
class RegVO;
class Touch;
// What the small and the big map share: a skin with the part "markMc" that
// holds the place's picture and the player's bitmap, a tap recogniser, the
// scale from world pixels to map pixels, and the subscriptions that keep
// the player's place and the region picture current while the map shows.
// While shown, every other player and wild NPC of the scene has a mark in
// "markMc", kept in a doubly linked list so a mark unlinks itself when its
// role goes. A map before its skin exists ignores show and hide.
class BaseMap : public rt::Object {
public:
    explicit BaseMap(rt::DisplayObjectContainer& parent) : parent(&parent) {}
    ~BaseMap() override;

    virtual void show();
    virtual void hide();
    virtual void onMyMove(const rt::Value& = rt::Value());
    virtual void onRegChange(const rt::Value& = rt::Value()) {}

    // A mark for a player or NPC view; outside the world scene wild NPCs
    // get none.
    void addMarkBitmap(const std::shared_ptr<BaseRole>& role);
    void delMarkBitmap(MarkBitmap& mark);

    // The head of the mark list.
    const std::shared_ptr<MarkBitmap>& marksHead() const { return marks; }

    const std::shared_ptr<rt::DisplayObjectContainer>& skinOf() const { return skin; }
    const std::shared_ptr<rt::Bitmap>& myBitmap() const { return my; }

    bool isDisableClick = false;

protected:
    void listen(bool on);
    void onRegOk(const rt::Value&) { onRegChange(); }
    void onAddView(const rt::Value& role);
    // After a region or station picture refresh.
    void placeMarks();
    void disposeMarks();
    void addAllMarks();

    rt::DisplayObjectContainer* parent;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<Touch> touch;
    std::shared_ptr<RegVO> regVO;
    double mapSizeX = 1;
    double mapSizeY = 1;
    std::shared_ptr<rt::Bitmap> my;
    std::shared_ptr<rt::Sprite> markMc;
    std::shared_ptr<MarkBitmap> marks;
    bool needTxt = false;

private:
    bool listening_ = false;
};
