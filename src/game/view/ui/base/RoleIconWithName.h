#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// A chat portrait with a name under it, drawn into a parent the caller owns.
// The name box holds six lines and the name sits at its bottom: a shorter
// name moves down 11 px per missing line from where the field stood when the
// widget was made. The portrait waits for one picture at a time, so asking
// for another while one still loads ends with the later one shown.
class RoleIconWithName : public rt::Object {
public:
    static constexpr std::string_view ROLE_URL = "roleImage/chatRoleSwf/";
    static constexpr int NAME_LINES = 6;
    static constexpr int LINE_STEP = 11;

    RoleIconWithName(std::shared_ptr<rt::DisplayObjectContainer> parent,
                     std::shared_ptr<rt::TextField> nameTxt = nullptr);
    ~RoleIconWithName() override;

    // The name is plain text, never markup.
    void update(int iconId, std::string_view name);

    static std::string urlOf(int iconId);

    std::weak_ptr<rt::DisplayObjectContainer> parent;
    std::shared_ptr<rt::Bitmap> icon;
    std::shared_ptr<rt::TextField> nameTxt;
    double nameY = 0;
    int prevIconId = 0;

private:
    void onLoaded(const rt::Value& bitmap);
    void stopWaiting();

    std::string waiting_;
};
