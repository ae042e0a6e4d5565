#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/codec/XmlNode.h"

namespace rt {

// Strict reading of one skin element's attributes. A skin is written by hand,
// so a misspelt attribute, a number that is no number or a value out of range
// is an error naming the line (SkinReadError) rather than a silent default:
// the author learns of the typo when the library loads.
//
// Numbers are decimal ("12", "-3.5", "1e2"), finite and at most MAX_NUMBER
// in size. Colours are "#RRGGBB", "0xRRGGBB" or a decimal number. Flags are
// "true"/"false" (also "1"/"0").
class SkinAttributes {
public:
    // Pixel sizes and positions beyond this are refused: no skin needs them,
    // and they would only reach the renderer as nonsense.
    static constexpr double MAX_NUMBER = 1e6;

    SkinAttributes(XmlNode node, int line) : node_(std::move(node)), line_(line) {}

    int line() const { return line_; }
    const XmlNode& node() const { return node_; }
    [[noreturn]] void fail(const std::string& message) const;

    // Fails on any attribute not named in either list.
    void allowOnly(std::initializer_list<std::string_view> known) const { allowOnly({}, known); }
    void allowOnly(std::span<const std::string_view> shared,
                   std::initializer_list<std::string_view> own) const;

    bool has(std::string_view name) const { return node_.hasAttr(name); }
    std::string text(std::string_view name, std::string_view fallback = "") const;
    // A non-empty text; fails when absent or empty.
    std::string required(std::string_view name) const;
    double number(std::string_view name, double fallback, double min = -MAX_NUMBER,
                  double max = MAX_NUMBER) const;
    std::optional<double> optionalNumber(std::string_view name, double min = -MAX_NUMBER,
                                         double max = MAX_NUMBER) const;
    int integer(std::string_view name, int fallback, int min, int max) const;
    uint32_t color(std::string_view name, uint32_t fallback) const;
    bool flag(std::string_view name, bool fallback) const;
    std::optional<bool> optionalFlag(std::string_view name) const;
    // One of the words; answers its index.
    int choice(std::string_view name, std::initializer_list<std::string_view> words, int fallback) const {
        return choice(name, std::span<const std::string_view>(words.begin(), words.size()), fallback);
    }
    int choice(std::string_view name, std::span<const std::string_view> words, int fallback) const;
    // Numbers separated by spaces or commas, at most `limit` of them.
    std::vector<double> numbers(std::string_view name, size_t limit) const;
    std::vector<uint32_t> colors(std::string_view name, size_t limit) const;

    // The parsers themselves, for values that are not attributes.
    static std::optional<double> parseNumber(std::string_view text);
    static std::optional<uint32_t> parseColor(std::string_view text);

private:
    std::vector<std::string_view> words(std::string_view name, size_t limit, std::string& storage) const;

    XmlNode node_;
    int line_;
};

}  // namespace rt
