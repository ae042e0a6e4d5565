#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/login/LoginData.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

// The camp step of role creation: the two camps side by side, the chosen one
// lit and the other darkened. It opens on the camp a registration answer
// preset (CAMP_TYPE), else on a camp drawn at random each time it shows. It
// speaks to the create step and the login screens through hub events only.
class SelectCampFrame : public rt::Object {
public:
    static constexpr int CHIVALROUS = 1;
    static constexpr int VALIANT = 2;
    static constexpr std::string_view CLASS_NAME = "asset.ui.createRoleMc.CampMc";
    static constexpr EventName SHOW_CREATE = "show_create_role_frame";
    static constexpr EventName RETURN_CREATE = "return_stirng_create_role_frame";
    static constexpr EventName BACK = "back_create_role_frame";

    // The camp a registration answer preset; 0: none. Kept for the process
    // by the login model.
    static inline int& CAMP_TYPE = LoginData::CAMP_TYPE;

    explicit SelectCampFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SelectCampFrame() override;

    void show();
    void hide();
    void align();

    int campId = CHIVALROUS;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<Touch> touch;

private:
    void choose(int camp);
    void onClick(const rt::Value& target);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
