#include "runtime/value/Value.h"

#include <cmath>
#include <cstring>

#include "runtime/value/ByteArray.h"
#include "runtime/value/Conversions.h"
#include "runtime/value/SmallPool.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {

Value::Value(std::string_view text) {
    if (text.size() <= sizeof(SmallString::bytes)) {
        SmallString small{};
        // An empty view may have no data pointer, which memcpy must not see.
        if (!text.empty()) std::memcpy(small.bytes, text.data(), text.size());
        small.size = static_cast<uint8_t>(text.size());
        data_ = small;
    } else {
        data_ = std::allocate_shared<const std::string>(PoolAllocator<std::string>(), text);
    }
}

Value::Value(std::string text) {
    if (text.size() <= sizeof(SmallString::bytes)) {
        *this = Value(std::string_view(text));
    } else {
        data_ = std::allocate_shared<const std::string>(PoolAllocator<std::string>(), std::move(text));
    }
}

Value::Value(std::shared_ptr<ValueArray> array) {
    if (array) data_ = std::move(array);
}
Value::Value(std::shared_ptr<ValueObject> object) {
    if (object) data_ = std::move(object);
}
Value::Value(std::shared_ptr<ByteArray> bytes) {
    if (bytes) data_ = std::move(bytes);
}
Value::Value(std::shared_ptr<Object> native) {
    if (native) data_ = std::move(native);
}

Value Value::array(std::initializer_list<Value> items) {
    auto a = ValueArray::make();
    a->items.assign(items.begin(), items.end());
    return Value(std::move(a));
}

Value Value::object(std::initializer_list<std::pair<std::string_view, Value>> fields) {
    auto o = ValueObject::make();
    for (const auto& [key, value] : fields) o->set(key, value);
    return Value(std::move(o));
}

Value Value::bytes() { return Value(std::make_shared<ByteArray>()); }

const Value& Value::undefined() {
    static const Value none;
    return none;
}

bool Value::isInt() const {
    if (!isNumber()) return false;
    double d = std::get<double>(data_);
    return d >= -2147483648.0 && d <= 2147483647.0 && d == std::trunc(d);
}

double Value::toNumber() const {
    switch (type()) {
        case Type::Undefined: return std::nan("");
        case Type::Null: return 0;
        case Type::Boolean: return std::get<bool>(data_) ? 1 : 0;
        case Type::Number: return std::get<double>(data_);
        case Type::String: return stringToNumber(stringView());
        case Type::Array: return stringToNumber(toString());
        default: return std::nan("");
    }
}

int32_t Value::toInt() const { return isNumber() ? numberToInt32(std::get<double>(data_)) : numberToInt32(toNumber()); }
uint32_t Value::toUint() const { return numberToUint32(toNumber()); }

bool Value::toBool() const {
    switch (type()) {
        case Type::Undefined:
        case Type::Null: return false;
        case Type::Boolean: return std::get<bool>(data_);
        case Type::Number: {
            double d = std::get<double>(data_);
            return d != 0 && !std::isnan(d);
        }
        case Type::String: return !stringView().empty();
        default: return true;
    }
}

std::string Value::toString() const {
    switch (type()) {
        case Type::Undefined: return "undefined";
        case Type::Null: return "null";
        case Type::Boolean: return std::get<bool>(data_) ? "true" : "false";
        case Type::Number: return numberToString(std::get<double>(data_));
        case Type::String: return std::string(stringView());
        case Type::Array: {
            // Array.prototype.toString: elements joined by commas, holes and
            // null/undefined as nothing. Cycles print as empty, not forever.
            static thread_local int depth = 0;
            if (depth > 64) return "";
            ++depth;
            std::string out;
            const auto& items = std::get<5>(data_)->items;
            for (size_t i = 0; i < items.size(); ++i) {
                if (i) out += ',';
                if (!items[i].isNullish()) out += items[i].toString();
            }
            --depth;
            return out;
        }
        case Type::Bytes: {
            const ByteArray& b = *std::get<7>(data_);
            return std::string(reinterpret_cast<const char*>(b.data()), b.length());
        }
        default: return "[object Object]";
    }
}

std::string_view Value::stringView() const {
    if (const auto* small = std::get_if<SMALL_STRING>(&data_)) return {small->bytes, small->size};
    if (const auto* shared = std::get_if<4>(&data_)) return **shared;
    return {};
}

const Value& Value::operator[](size_t index) const {
    if (!isArray()) return undefined();
    return std::get<5>(data_)->at(index);
}

const Value& Value::operator[](int index) const {
    if (index < 0) return undefined();
    return (*this)[static_cast<size_t>(index)];
}

const Value& Value::operator[](std::string_view key) const {
    if (!isObject()) return undefined();
    return std::get<6>(data_)->get(key);
}

bool Value::has(std::string_view key) const { return isObject() && std::get<6>(data_)->has(key); }

size_t Value::size() const {
    if (isArray()) return std::get<5>(data_)->size();
    if (isObject()) return std::get<6>(data_)->size();
    return 0;
}

void Value::set(size_t index, Value value) const {
    if (isArray()) std::get<5>(data_)->set(index, std::move(value));
}

void Value::set(std::string_view key, Value value) const {
    if (isObject()) std::get<6>(data_)->set(key, std::move(value));
}

void Value::push(Value value) const {
    if (isArray()) std::get<5>(data_)->push(std::move(value));
}

ValueArray* Value::asArray() const { return isArray() ? std::get<5>(data_).get() : nullptr; }
ValueObject* Value::asObject() const { return isObject() ? std::get<6>(data_).get() : nullptr; }
ByteArray* Value::asBytes() const { return isBytes() ? std::get<7>(data_).get() : nullptr; }
std::shared_ptr<ByteArray> Value::sharedBytes() const { return isBytes() ? std::get<7>(data_) : nullptr; }
std::shared_ptr<Object> Value::sharedNative() const { return isNative() ? std::get<8>(data_) : nullptr; }

bool Value::strictEquals(const Value& other) const {
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Undefined:
        case Type::Null: return true;
        case Type::Boolean: return std::get<bool>(data_) == std::get<bool>(other.data_);
        case Type::Number: return std::get<double>(data_) == std::get<double>(other.data_);
        case Type::String: return stringView() == other.stringView();
        case Type::Array: return std::get<5>(data_) == std::get<5>(other.data_);
        case Type::Object: return std::get<6>(data_) == std::get<6>(other.data_);
        case Type::Bytes: return std::get<7>(data_) == std::get<7>(other.data_);
        case Type::Native: return std::get<8>(data_) == std::get<8>(other.data_);
    }
    return false;
}

bool Value::deepEquals(const Value& other) const { return deepEqualsAt(other, 0); }

// Values read from outside can be cyclic; past this depth two values count as
// different rather than being compared forever.
bool Value::deepEqualsAt(const Value& other, int depth) const {
    if (depth > 512) return false;
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Number: {
            double a = std::get<double>(data_), b = std::get<double>(other.data_);
            return a == b || (std::isnan(a) && std::isnan(b));
        }
        case Type::Array: {
            const auto& a = std::get<5>(data_)->items;
            const auto& b = std::get<5>(other.data_)->items;
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i) {
                if (!a[i].deepEqualsAt(b[i], depth + 1)) return false;
            }
            return true;
        }
        case Type::Object: {
            const ValueObject& a = *std::get<6>(data_);
            const ValueObject& b = *std::get<6>(other.data_);
            if (a.size() != b.size() || a.className() != b.className()) return false;
            for (const auto& [key, value] : a.entries()) {
                if (!b.has(key) || !value.deepEqualsAt(b.get(key), depth + 1)) return false;
            }
            return true;
        }
        case Type::Bytes: {
            const ByteArray& a = *std::get<7>(data_);
            const ByteArray& b = *std::get<7>(other.data_);
            return a.vector() == b.vector();
        }
        default: return strictEquals(other);
    }
}

std::shared_ptr<ValueArray> ValueArray::make() {
    return std::allocate_shared<ValueArray>(PoolAllocator<ValueArray>());
}

std::shared_ptr<ValueObject> ValueObject::make() {
    return std::allocate_shared<ValueObject>(PoolAllocator<ValueObject>());
}

void ValueArray::set(size_t index, Value value) {
    if (index >= items.size()) items.resize(index + 1);
    items[index] = std::move(value);
}

size_t ValueObject::indexOf(std::string_view key) const {
    if (index_.empty() && entries_.size() >= INDEX_FROM) rebuildIndex();
    if (!index_.empty()) {
        auto it = index_.find(key);
        return it == index_.end() ? npos : it->second;
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == key) return i;
    }
    return npos;
}

void ValueObject::rebuildIndex() const {
    index_.clear();
    if (entries_.size() < INDEX_FROM) return;
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

const Value& ValueObject::get(std::string_view key) const {
    size_t i = indexOf(key);
    return i == npos ? Value::undefined() : entries_[i].second;
}

Value* ValueObject::find(std::string_view key) {
    size_t i = indexOf(key);
    return i == npos ? nullptr : &entries_[i].second;
}

void ValueObject::set(std::string_view key, Value value) {
    size_t i = indexOf(key);
    if (i != npos) {
        entries_[i].second = std::move(value);
        return;
    }
    append(key, std::move(value));
}

void ValueObject::append(std::string_view key, Value value) {
    entries_.emplace_back(std::string(key), std::move(value));
    if (!index_.empty()) index_.emplace(entries_.back().first, entries_.size() - 1);
}

bool ValueObject::remove(std::string_view key) {
    size_t i = indexOf(key);
    if (i == npos) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    index_.clear();
    return true;
}

}  // namespace rt
