#pragma once

// stand-in: subsystem 6 (world scene)
// The world's buildings, as far as the task events tap them.
class BuildingData {
public:
    // Taps the building at that world grid cell, if one is there; whether
    // one was.
    static bool clickBuildingAt(int /*gridX*/, int /*gridY*/) { return false; }
};
