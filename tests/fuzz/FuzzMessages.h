#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

// Cuts a fuzz input into messages of [Head bytes][u16 n][n bytes of
// payload], so one input drives a whole conversation of replies and pushes.
// A length past the end is cut to what is left, and a message without room
// for its length takes the rest: every input is a valid conversation.
template <size_t Head, class Fn>
void forEachMessage(std::span<const uint8_t> in, Fn&& fn) {
    while (in.size() >= Head) {
        const auto head = in.first(Head);
        in = in.subspan(Head);
        size_t n = in.size();
        if (in.size() >= 2) {
            n = std::min<size_t>((size_t(in[0]) << 8) | in[1], in.size() - 2);
            in = in.subspan(2);
        }
        fn(head, in.first(n));
        in = in.subspan(n);
    }
}
