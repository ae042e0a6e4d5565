#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The hub event a codec dispatches for one reply type: its RECV_EVENT with
// the type's decimal digits appended ("pack_attr_recv" and 100 make
// "pack_attr_recv100"). A model that listens for one type names the event
// through this, so the text is written once, in the codec:
//
//     static constexpr auto RECV_EVENT = RecvEvent<AttrPack::RECV_EVENT, AttrPack::GET_TABLE>::name;
//
// The name is built at compile time and lives as long as the program.
template <const std::string_view& Prefix, int Type>
struct RecvEvent {
    static_assert(Type >= 0, "reply types are not negative");

private:
    static constexpr size_t digits() {
        size_t n = 1;
        for (int rest = Type; rest >= 10; rest /= 10) ++n;
        return n;
    }
    static constexpr std::array<char, Prefix.size() + digits()> build() {
        std::array<char, Prefix.size() + digits()> text{};
        for (size_t i = 0; i < Prefix.size(); ++i) text[i] = Prefix[i];
        int rest = Type;
        for (size_t i = text.size(); i-- > Prefix.size(); rest /= 10) text[i] = char('0' + rest % 10);
        return text;
    }
    static constexpr auto text_ = build();

public:
    static constexpr std::string_view name{text_.data(), text_.size()};
};
