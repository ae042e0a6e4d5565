#include "runtime/skin/SkinAttributes.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "runtime/skin/SkinReadError.h"

namespace rt {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string numberText(double n) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", n);
    return buffer;
}

std::string shown(std::string_view value) {
    constexpr size_t SHOWN = 40;
    return value.size() <= SHOWN ? std::string(value) : std::string(value.substr(0, SHOWN)) + "...";
}

}  // namespace

void SkinAttributes::fail(const std::string& message) const {
    throw SkinReadError(line_, "<" + node_.name() + "> " + message);
}

void SkinAttributes::allowOnly(std::span<const std::string_view> shared,
                               std::initializer_list<std::string_view> own) const {
    for (const auto& [name, value] : node_.attributes()) {
        bool ok = false;
        for (std::string_view k : shared) ok = ok || k == name;
        for (std::string_view k : own) ok = ok || k == name;
        if (!ok) fail("has no attribute \"" + shown(name) + "\"");
    }
}

std::string SkinAttributes::text(std::string_view name, std::string_view fallback) const {
    return has(name) ? node_.attr(name) : std::string(fallback);
}

std::string SkinAttributes::required(std::string_view name) const {
    std::string value = node_.attr(name);
    if (value.empty()) fail("needs \"" + std::string(name) + "\"");
    return value;
}

std::optional<double> SkinAttributes::parseNumber(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<uint32_t> SkinAttributes::parseColor(std::string_view text) {
    text = trimmed(text);
    int base = 10;
    if (text.starts_with('#')) {
        text.remove_prefix(1);
        base = 16;
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 0xFFFFFF)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

std::optional<double> SkinAttributes::optionalNumber(std::string_view name, double min, double max) const {
    if (!has(name)) return std::nullopt;
    std::string value = node_.attr(name);
    std::optional<double> n = parseNumber(value);
    if (!n) fail("\"" + std::string(name) + "\" is not a number: \"" + shown(value) + "\"");
    if (*n < min || *n > max) {
        fail("\"" + std::string(name) + "\" must lie in " + numberText(min) + " .. " + numberText(max) +
             ": " + shown(value));
    }
    return n;
}

double SkinAttributes::number(std::string_view name, double fallback, double min, double max) const {
    return optionalNumber(name, min, max).value_or(fallback);
}

int SkinAttributes::integer(std::string_view name, int fallback, int min, int max) const {
    std::optional<double> n = optionalNumber(name, min, max);
    if (!n) return fallback;
    if (*n != std::floor(*n)) fail("\"" + std::string(name) + "\" must be a whole number");
    return static_cast<int>(*n);
}

uint32_t SkinAttributes::color(std::string_view name, uint32_t fallback) const {
    if (!has(name)) return fallback;
    std::string value = node_.attr(name);
    std::optional<uint32_t> c = parseColor(value);
    if (!c) fail("\"" + std::string(name) + "\" is not a colour: \"" + shown(value) + "\"");
    return *c;
}

std::optional<bool> SkinAttributes::optionalFlag(std::string_view name) const {
    if (!has(name)) return std::nullopt;
    std::string value(trimmed(node_.attr(name)));
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    fail("\"" + std::string(name) + "\" must be true or false: \"" + shown(value) + "\"");
}

bool SkinAttributes::flag(std::string_view name, bool fallback) const {
    return optionalFlag(name).value_or(fallback);
}

int SkinAttributes::choice(std::string_view name, std::span<const std::string_view> words,
                           int fallback) const {
    if (!has(name)) return fallback;
    std::string value(trimmed(node_.attr(name)));
    int i = 0;
    std::string list;
    for (std::string_view w : words) {
        if (w == value) return i;
        list += (i++ ? ", " : "") + std::string(w);
    }
    fail("\"" + std::string(name) + "\" must be one of " + list + ": \"" + shown(value) + "\"");
}

std::vector<std::string_view> SkinAttributes::words(std::string_view name, size_t limit,
                                                    std::string& storage) const {
    storage = node_.attr(name);
    std::vector<std::string_view> out;
    std::string_view rest = storage;
    while (true) {
        size_t begin = rest.find_first_not_of(" ,\t\r\n");
        if (begin == std::string_view::npos) break;
        rest.remove_prefix(begin);
        size_t end = std::min(rest.find_first_of(" ,\t\r\n"), rest.size());
        if (out.size() == limit)
            fail("\"" + std::string(name) + "\" has more than " + std::to_string(limit) + " values");
        out.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    return out;
}

std::vector<double> SkinAttributes::numbers(std::string_view name, size_t limit) const {
    std::string storage;
    std::vector<double> out;
    for (std::string_view w : words(name, limit, storage)) {
        std::optional<double> n = parseNumber(w);
        if (!n || std::abs(*n) > MAX_NUMBER)
            fail("\"" + std::string(name) + "\" holds no number: \"" + shown(w) + "\"");
        out.push_back(*n);
    }
    return out;
}

std::vector<uint32_t> SkinAttributes::colors(std::string_view name, size_t limit) const {
    std::string storage;
    std::vector<uint32_t> out;
    for (std::string_view w : words(name, limit, storage)) {
        std::optional<uint32_t> c = parseColor(w);
        if (!c) fail("\"" + std::string(name) + "\" holds no colour: \"" + shown(w) + "\"");
        out.push_back(*c);
    }
    return out;
}

}  // namespace rt
