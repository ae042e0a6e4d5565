#pragma once

// The question the skill and cultivation screens ask when a paid step finds
// too few ingots: "ingots short, recharge?"; OK closes the current window and
// opens the VIP and recharge window, cancel leaves everything as it was.
class RechargePrompt {
public:
    static constexpr int NO_RMB = 99995;
    static constexpr int RECHARGE = 430;

    static void show();
};
