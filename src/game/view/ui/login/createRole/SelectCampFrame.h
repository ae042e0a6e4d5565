#pragma once

// stand-in: subsystem 5 (camp choice and create-role screen)
// The camp screen shown before a new account creates its role. So far only
// the camp it preselects, which the registration answer sets.
class SelectCampFrame {
public:
    // 0: no camp preselected.
    static inline int CAMP_TYPE = 0;
};
