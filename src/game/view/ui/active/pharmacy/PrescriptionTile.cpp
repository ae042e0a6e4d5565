/*
 * Gives fill a lookup from drug id to MakeDrugTable row, which yields null for an unknown id.
 */
#include "game/view/ui/active/pharmacy/PrescriptionTile.h"

#include "game/data/table/MakeDrugTable.h"

void PrescriptionTile::update(const rt::Value& page) {
    fill(page, [](const rt::Value& id) {
        const auto found = MakeDrugTable::data.find(id.toInt());
        return found != MakeDrugTable::data.end() ? found->second : nullptr;
    });
}
