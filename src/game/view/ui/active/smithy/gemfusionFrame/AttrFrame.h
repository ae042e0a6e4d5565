#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class BaseIcon;
class GemLvUpTableVO;

namespace smithy {

// The fusion tab's detail panel over "attrMc": the gem to make, its text,
// what it consumes and costs, and the fuse button, greyed (never blocked)
// when a fusion would fail.
class AttrFrame : public rt::Object {
public:
    static constexpr int MSG_SUCCESS = 969;
    static constexpr int DESC_HEAD = 7;

    explicit AttrFrame(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~AttrFrame() override;

    void update(const GemLvUpTableVO* row);
    void gemLvUp();
    void clear();

    const GemLvUpTableVO* row() const { return row_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<BaseIcon> gemIcon_;
    const GemLvUpTableVO* row_ = nullptr;
};

}  // namespace smithy
