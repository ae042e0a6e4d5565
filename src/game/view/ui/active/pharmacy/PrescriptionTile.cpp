#include "game/view/ui/active/pharmacy/PrescriptionTile.h"

#include <string>

#include "game/data/table/MakeDrugTable.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

void PrescriptionTile::setup(const std::shared_ptr<rt::DisplayObject>& s,
                             const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(s, parent);
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(s);
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(s)) area->setMouseEnabled(false);
    for (int n = 1; n <= ICON_ALL_NUM; ++n)
        icons_[n - 1] = std::make_unique<pharmacy::Icon>(
            holder ? holder->getChild<rt::DisplayObjectContainer>(std::string(ICON_NAME) + std::to_string(n))
                   : nullptr);
}

void PrescriptionTile::update(const rt::Value& page) {
    page_ = page;
    for (size_t i = 0; i < icons_.size(); ++i) {
        std::shared_ptr<MakeDrugTableVO> row;
        if (i < page.size()) {
            const auto found = MakeDrugTable::data.find(page[i].toInt());
            if (found != MakeDrugTable::data.end()) row = found->second;
        }
        if (row)
            icons_[i]->update(row);
        else
            icons_[i]->hide();
    }
}

void PrescriptionTile::clear() {
    page_ = rt::Value::null();
    for (const auto& icon : icons_) icon->hide();
}

pharmacy::Icon* PrescriptionTile::getItemIcon(int iconId) {
    if (iconId < 1 || iconId > ICON_ALL_NUM) return nullptr;
    return icons_[iconId - 1].get();
}
