#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

// One page of a shop-like grid: the tile clip's icons "icon_1" .. "icon_N",
// each driven by an Icon made on its part (null when the clip lacks it). The
// page takes no touches of its own: its icons do. The item a tile shows is
// the page, a list whose entries the screen's tile turns into its icons'
// records in update (fill); clear hides them all.
template <class Icon, int N>
class IconPageTile : public BaseUiTile {
public:
    static constexpr int ICON_ALL_NUM = N;
    static constexpr std::string_view ICON_NAME = "icon_";

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override {
        BaseUiTile::setup(skin, parent);
        if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(skin)) area->setMouseEnabled(false);
        auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
        for (int n = 1; n <= N; ++n)
            icons_[n - 1] = std::make_unique<Icon>(holder ? holder->getChild<rt::DisplayObjectContainer>(
                                                                std::string(ICON_NAME) + std::to_string(n))
                                                          : nullptr);
    }

    void clear() override {
        page_ = rt::Value::null();
        for (const auto& icon : icons_) icon->hide();
    }

    rt::Value data() const override { return page_; }

    // Icon 1 to N; null outside.
    Icon* getItemIcon(int n) { return n < 1 || n > N ? nullptr : icons_[n - 1].get(); }

protected:
    // Shows page: each icon the entry find makes of its item (a shared
    // pointer, null for none), hidden where there is none.
    template <class Find>
    void fill(const rt::Value& page, Find find) {
        page_ = page;
        for (size_t i = 0; i < icons_.size(); ++i) {
            decltype(find(page)) entry;
            if (page.isArray() && i < page.size()) entry = find(page[i]);
            if (entry)
                icons_[i]->update(entry);
            else
                icons_[i]->hide();
        }
    }

    std::array<std::unique_ptr<Icon>, N> icons_;
    rt::Value page_ = rt::Value::null();
};
