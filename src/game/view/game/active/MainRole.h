#pragma once

#include <memory>

// The player's role in the world; made with the world scene. stop halts
// its walk.
class MainRole {
public:
    static inline std::shared_ptr<MainRole> instance;
    void stop() {}
};
