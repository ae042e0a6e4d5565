#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/list/TouchList.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class MateEquPageTile;
class PopupSkinLoad;
class Touch;
// What the partner-equipment popups share: a skin from a movie of its own,
// a dim backdrop over the stage, a paged list of cells over the list part,
// a drag that turns the pages and a selection marker on the last cell
// tapped. Each show fills the list anew from the bag or the roster; it does
// not follow later changes while the popup is up.
class MateEquPopup : public rt::Object, public IChildFrame {
public:
    ~MateEquPopup() override;

    void show() override;
    void hide() override;
    void align() override;

    // Entries cut into pages of perPage, in order; no entries, no pages.
    static rt::Value pages(const std::vector<rt::Value>& entries, int perPage);

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    bool isShowing() const;

    // The popup of that class once its skin is in; null before.
    template <typename T>
    static T* current() {
        for (MateEquPopup* built : built_)
            if (auto* popup = dynamic_cast<T*>(built)) return popup;
        return nullptr;
    }

protected:
    MateEquPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent, std::string url,
                 std::string skinClass, std::string listName, TouchList::TileClass tileClass);

    // Starts loading the skin; the last step of a popup's constructor, since
    // a movie already in builds and shows the popup at once.
    void load();
    // Rebuilds the list for this opening.
    virtual void fill() = 0;
    virtual void onCell(MateEquPageTile& tile, int index) = 0;
    // A button of the skin by name; false when the name is none of its own.
    virtual bool onButton(const std::string& name) = 0;
    // Forgets the selection and takes the marker off.
    virtual void clearSelection();
    // Puts the marker into the cell and plays it from its first frame.
    void markCell(const std::shared_ptr<rt::DisplayObjectContainer>& cell);
    // The point of a part on the UI root's layout.
    static std::pair<int, int> designPoint(const rt::DisplayObject& part);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> skin);
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    MateEquPageTile* tileOf(const rt::DisplayObject& tileSkin) const;

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::string url_;
    std::string skinClass_;
    std::string listName_;
    TouchList::TileClass tileClass_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::Shape> backdrop_;
    std::shared_ptr<rt::DisplayObject> marker_;

    static inline std::vector<MateEquPopup*> built_;
};
