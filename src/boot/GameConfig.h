#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/value/Result.h"

// The install configuration "gameConfig.xml": one element (its name is not
// read) whose attributes say which script the texts use, the splash images,
// this install's version and platform id, and the addresses of the
// whole-app versions document and of the update document. "versin" is the
// attribute's own spelling. Numbers that are absent or not numbers read as 0.
struct GameConfig {
    int language = 1;
    std::vector<std::string> logo;
    bool isFull = false;
    int versin = 0;
    int platformId = 0;
    std::string bigUpdateUrl;
    std::string updateUrl;

    static constexpr const char* FILE = "gameConfig.xml";

    static rt::Result<GameConfig> parse(std::span<const uint8_t> xml);
};
