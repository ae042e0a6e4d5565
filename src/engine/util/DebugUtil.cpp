#include "engine/util/DebugUtil.h"

#include "engine/util/StaticPath.h"
#include "runtime/value/Conversions.h"
#include "runtime/value/ValueArray.h"

namespace {

// An array index as a property name: decimal digits without a leading zero.
bool indexOf(std::string_view name, size_t& index) {
    if (name.empty() || name.size() > 9 || (name.size() > 1 && name[0] == '0')) return false;
    index = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return false;
        index = index * 10 + static_cast<size_t>(c - '0');
    }
    return true;
}

}  // namespace

rt::Value DebugUtil::executionStaticValue(std::string_view path) {
    const std::string text = clean(path);
    const auto segments = split(text, '.');
    size_t rest = 0;
    rt::Value current = findClass(segments, rest);
    if (current.isNull()) return current;
    for (size_t i = rest; i < segments.size(); ++i) {
        rt::Value next;
        if (current.isNullish() || !readMember(current, segments[i], next)) return rt::Value::null();
        current = std::move(next);
    }
    return current;
}

void DebugUtil::executionStaticFun(std::string_view path) {
    const std::string text = clean(path);
    const auto segments = split(text, '.');
    size_t rest = 0;
    rt::Value target = findClass(segments, rest);
    if (target.isNull()) return;
    executionFunToTarget(
        std::vector<std::string_view>(segments.begin() + static_cast<ptrdiff_t>(rest), segments.end()),
        target);
}

void DebugUtil::executionFunToTarget(std::string_view path, const rt::Value& target) {
    const std::string text = clean(path);
    executionFunToTarget(split(text, '.'), target);
}

void DebugUtil::executionFunToTarget(const std::vector<std::string_view>& segments, const rt::Value& target) {
    if (segments.empty()) return;
    rt::Value current = target;
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        rt::Value next;
        if (current.isNullish() || !readMember(current, segments[i], next)) return;
        current = std::move(next);
    }
    const std::string_view last = segments.back();
    const size_t open = last.find('(');
    // A last segment that is no call is only a read, which has no effect.
    if (open == std::string_view::npos) return;
    auto owner = current.native<StaticPathClass>();
    if (!owner) return;
    const auto* function = owner->function(last.substr(0, open));
    if (!function) return;

    // Everything after the "(" but the segment's last character, which closes the call.
    std::string_view arguments = last.substr(open + 1);
    arguments = arguments.substr(0, arguments.empty() ? 0 : arguments.size() - 1);
    std::vector<rt::Value> values;
    if (!arguments.empty()) values = readArguments(split(arguments, ','));
    if (values.size() > MAX_ARGUMENTS) return;
    // A copy, because the function may register or reset what it came from.
    const StaticPathClass::Function call = *function;
    call(values);
}

std::vector<rt::Value> DebugUtil::readArguments(const std::vector<std::string_view>& tokens) {
    // open.front() is the argument list itself; each "[" opens an array
    // inside the innermost one still open, each trailing "]" closes one.
    std::vector<rt::Value> list;
    std::vector<rt::Value> open;
    auto addTo = [&](rt::Value value) {
        if (open.empty()) {
            list.push_back(std::move(value));
        } else {
            open.back().push(std::move(value));
        }
    };
    for (std::string_view token : tokens) {
        while (!token.empty() && token.front() == '[') {
            rt::Value array = rt::Value::array();
            addTo(array);
            open.push_back(array);
            token.remove_prefix(1);
        }
        size_t closes = 0;
        while (!token.empty() && token.back() == ']') {
            ++closes;
            token.remove_suffix(1);
        }
        addTo(literal(token));
        for (; closes > 0; --closes) {
            // A "]" with no array open ends the whole list; what follows is dropped.
            if (open.empty()) return list;
            open.pop_back();
        }
    }
    return list;
}

std::string DebugUtil::clean(std::string_view path) {
    std::string text;
    text.reserve(path.size());
    bool semicolonSeen = false;
    for (char c : path) {
        if (c == ' ') continue;
        if (c == ';' && !semicolonSeen) {
            semicolonSeen = true;
            continue;
        }
        text += c;
    }
    return text;
}

std::vector<std::string_view> DebugUtil::split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    for (;;) {
        const size_t end = text.find(separator, begin);
        parts.push_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

rt::Value DebugUtil::findClass(const std::vector<std::string_view>& segments, size_t& rest) {
    std::string name;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i > 0) name += '.';
        name.append(segments[i]);
        if (auto found = StaticPath::find(name)) {
            rest = i + 1;
            return rt::Value(std::move(found));
        }
    }
    return rt::Value::null();
}

bool DebugUtil::readMember(const rt::Value& from, std::string_view name, rt::Value& out) {
    if (auto owner = from.native<StaticPathClass>()) return owner->read(name, out);
    if (from.isObject()) {
        if (!from.has(name)) return false;
        out = from[name];
        return true;
    }
    if (from.isArray()) {
        size_t index = 0;
        if (!indexOf(name, index) || index >= from.size()) return false;
        out = from[index];
        return true;
    }
    return false;
}

rt::Value DebugUtil::literal(std::string_view token) {
    if (token == "null") return rt::Value::null();
    if (token == "true") return true;
    if (token == "false") return false;
    if (!token.empty() && (token.front() == '\'' || token.front() == '"')) {
        return rt::Value(token.size() < 2 ? std::string_view() : token.substr(1, token.size() - 2));
    }
    return rt::stringToNumber(token);
}
