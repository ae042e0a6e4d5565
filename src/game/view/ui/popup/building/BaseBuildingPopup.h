#pragma once

#include <memory>
#include <string>

#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/building/IBuildPopupPage.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class Touch;

// The small window over the world that a tapped home building opens: the
// player's own buildings get BuildingPopup, another player's get
// PlayerBuildingPopup. Both load their skin from the movie "buildingUp" and
// leave everything that depends on the building to a page (IBuildPopupPage),
// which setType chooses:
//
//     BaseBuildingPopup::open(3, true);   // the own inn's page
//
// The popup host keeps one instance of each class. A transparent cover
// under the panel takes the taps that miss it, so they do nothing; only the
// close button or a button that leads on closes the popup.
class BaseBuildingPopup : public rt::Object, public IChildFrame {
public:
    static constexpr int ELDER = 13;

    BaseBuildingPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent, std::string url,
                      std::string className);
    ~BaseBuildingPopup() override;

    // The one entry point of the building popups; type 13 is the elder's
    // dialog, whoever's region it stands in.
    static void open(int type, bool isMy);
    // Takes whichever building popup is up off the screen.
    static void hideBuildingPopup();
    static std::string skinUrl();

    virtual void setType(int type);
    void setPage(std::shared_ptr<IBuildPopupPage> page);

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    const std::shared_ptr<IBuildPopupPage>& page() const { return page_; }
    // The class the popup host shows this popup as, for hiding it.
    std::shared_ptr<FrameClass> c;

protected:
    virtual void clickTouch(const rt::DisplayObject* target);
    void hideSelf();

private:
    void load();
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void setUp();
    void onClick(const rt::Value& target);
    void onBegin(const rt::Value& target);
    void onUpdate(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::string url_;
    std::string className_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::Sprite> cover_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<IBuildPopupPage> page_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    bool showing_ = false;
};
