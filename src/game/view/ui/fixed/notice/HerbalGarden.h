#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// The herb garden's notices: the crop is ripe ("MedicineBtn"), and the money
// tree has had all the help it needs and may be picked ("PickTreeBtn").
// The crop's notice waits on a timer for the ripening moment and comes a
// whole second after it. Both lead to the garden and stay until the garden
// says otherwise.
class HerbalGarden {
public:
    static constexpr int GARDEN_BUILDING = 5;

    static void init();

    static inline std::shared_ptr<NoticeBtn> medicineBtn;
    static inline std::shared_ptr<NoticeBtn> pickTreeBtn;
    static inline bool isAddMedicineTime = false;

private:
    static void update(const rt::Value& = rt::Value());
    static void cropCheck();
    static void treeCheck();
    static void medicineTimeOver();
    static void onClick(const rt::Value&);
};
