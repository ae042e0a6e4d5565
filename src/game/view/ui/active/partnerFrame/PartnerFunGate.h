#pragma once

#include <string>

// The gate of a partner control behind a function that a task opens: an
// open function lets the tap through; a closed one toasts which task opens
// it (`FunLockToast`) and stops the tap.
//
//     if (!PartnerFunGate::pass(FunOpenConfig::PARTNER_AID)) return;
class PartnerFunGate {
public:
    static bool pass(int funId);
    // The toast of a closed function.
    static std::string lockedText(int funId);
};
