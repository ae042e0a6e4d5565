#pragma once

// The engine's process-wide settings. For now it holds only the text script:
// the loader sets `fonts` from the install configuration's "language"
// attribute before anything is shown, and nothing changes it afterwards, so
// every text of the run comes from one script. Because the loader and the game
// share this class, what the loader sets is what the game reads.
class QvConfig {
public:
    static constexpr int SIMPLIFIED = 1;
    static constexpr int TRADITIONAL = 2;

    static inline int fonts = SIMPLIFIED;
};
