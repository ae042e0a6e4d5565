/*
 * Asks FunOpenData whether a function is open, and shows the lock toast as a side effect when it
 * is not.
 */
#include "game/view/ui/active/partnerFrame/PartnerFunGate.h"

#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"

bool PartnerFunGate::pass(int funId) {
    if (FunOpenData::isOpen(funId)) return true;
    FunLockToast::show(funId);
    return false;
}

std::string PartnerFunGate::lockedText(int funId) {
    return FunLockToast::text(funId);
}
