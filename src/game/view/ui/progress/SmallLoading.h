#pragma once

#include <string>
#include <string_view>

// The busy indicator: a counted show, so nested waits stack and each hide
// takes one level off. Its backdrop alpha and spinner are those of the last
// show. The spinner and backdrop art come with the indicator's skin.
class SmallLoading {
public:
    static void show(double alpha = 0.5, bool spinner = true, std::string_view text = {}) {
        ++count_;
        alpha_ = alpha;
        spinner_ = spinner;
        text_ = text;
    }
    static void hide() {
        if (count_ > 0) --count_;
    }
    static void hideAll() { count_ = 0; }
    static bool isShow() { return count_ > 0; }
    static int count() { return count_; }
    static double alpha() { return alpha_; }
    static bool hasSpinner() { return spinner_; }

    static void reset() {
        count_ = 0;
        alpha_ = 0.5;
        spinner_ = true;
    }

private:
    static inline int count_ = 0;
    static inline double alpha_ = 0.5;
    static inline bool spinner_ = true;
    static inline std::string text_;
};
