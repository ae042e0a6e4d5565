#pragma once

// The full-screen effects (level-up and task-finish lights). curType is the
// effect being shown, 0 for none; the effects come with the reward display.
class EffectManager {
public:
    static inline int curType = 0;
    static void init() {}
};
