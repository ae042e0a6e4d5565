#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

// The attribute page of the look popup: thirteen fight figures of the
// looked-at role, each a gold label and colon before a white value; block
// and crit are hundredths of a percent and read as plain decimals.
class LookAttrFrame : public rt::Object {
public:
    static constexpr std::string_view LABEL_COLOR = "#ffc600";
    static constexpr std::string_view VALUE_COLOR = "#ffffff";

    LookAttrFrame(std::shared_ptr<rt::DisplayObjectContainer> part,
                  std::shared_ptr<rt::DisplayObjectContainer> parent);

    void show();
    void hide();

    // A label, "：" and the value, as the page writes it.
    static std::string row(int labelMsg, const std::string& value);
    // Hundredths as a plain decimal without trailing zeros: 1234 "12.34", 1200 "12".
    static std::string percent(double hundredths);

private:
    void draw();

    std::shared_ptr<rt::DisplayObjectContainer> part_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
