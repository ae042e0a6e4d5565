/*
 * Builds, converts, compares and writes dynamic values, and does the lookups and edits of the
 * keyed body behind an object. Short text and primitives sit inside the value, while everything
 * else is a shared body reached through body<T>(), so the type is tested before each cast. The
 * reads that the inline fast paths cannot settle land in the convertTo functions, which lean on
 * the number conversions for text and wrapping. Writes pass through to the shared body, where an
 * object keeps its fields in entries_ and finds them by a scan or, once large enough, through
 * index_.
 */
#include "runtime/value/Value.h"

#include <cmath>
#include <cstring>

#include "runtime/value/ByteArray.h"
#include "runtime/value/Conversions.h"
#include "runtime/value/SmallPool.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {

// The length alone picks the form: 15 bytes stay inline and 16 go to a shared block. Either way
// the matching union member is started with placement new, since the union starts none by itself.
Value::Value(std::string_view text) {
    if (text.size() <= sizeof(SmallString::bytes)) {
        kind_ = Kind::SmallString;
        new (&plain_) Plain{};
        // An empty view may have no data pointer, which memcpy must not see.
        if (!text.empty()) std::memcpy(plain_.small.bytes, text.data(), text.size());
        plain_.small.size = static_cast<uint8_t>(text.size());
    } else {
        kind_ = Kind::String;
        new (&shared_) std::shared_ptr<void>(longTextBody(text));
    }
}

Value::Value(std::string text) : Value(std::string_view(text)) {}

// A text too long to keep inline is one pooled block shared by every copy of
// its Value: the length, then the bytes.
std::shared_ptr<void> Value::longTextBody(std::string_view text) {
    size_t length = text.size();
    // The block starts uninitialised, so the two copies below must fill all of it: a 20-byte text
    // takes 28 bytes where size_t has 8. The length goes through memcpy because a char array
    // promises no alignment for a size_t, and longStringView reads it back the same way.
    auto block = std::allocate_shared_for_overwrite<char[]>(PoolAllocator<char>(), sizeof length + length);
    std::memcpy(block.get(), &length, sizeof length);
    std::memcpy(block.get() + sizeof length, text.data(), length);
    return block;
}

Value::Value(std::shared_ptr<ByteArray> bytes) {
    // A null pointer ends up as undefined here, so a value whose kind is a shared one has a body
    // to point at.
    setShared(Kind::Bytes, std::move(bytes));
}
Value::Value(std::shared_ptr<Object> native) {
    setShared(Kind::Native, std::move(native));
}

Value Value::array(std::initializer_list<Value> items) {
    auto a = ValueArray::make();
    a->items.assign(items.begin(), items.end());
    return Value(std::move(a));
}

Value Value::object(std::initializer_list<std::pair<std::string_view, Value>> fields) {
    auto o = ValueObject::make();
    // Going through set makes a repeated key overwrite: a=1, b=2, a=3 leaves a=3, still in its
    // first place, then b=2.
    for (const auto& [key, value] : fields) o->set(key, value);
    return Value(std::move(o));
}

Value Value::bytes() {
    return Value(std::make_shared<ByteArray>());
}

// With constinit, a change that would need run-time initialisation fails to compile instead of
// bringing back an initialisation order problem.
constinit const Value Value::UNDEFINED;

double Value::convertToNumber() const {
    switch (type()) {
        case Type::Undefined:
            return std::nan("");
        case Type::Null:
            return 0;
        case Type::Boolean:
            return plain_.boolean ? 1 : 0;
        case Type::Number:
            return plain_.number;
        case Type::String:
            return stringToNumber(stringView());
        case Type::Array:
            // An array converts by way of its text: [] gives "" and so 0, [7] gives 7, and [1,2]
            // gives "1,2", which is NaN.
            return stringToNumber(toString());
        default:
            return std::nan("");
    }
}

int32_t Value::convertToInt() const {
    // Reached for numbers outside the int32 range, NaN, and values that are not numbers.
    // 3000000000 wraps to -1294967296, and NaN gives 0.
    return numberToInt32(toNumber());
}
uint32_t Value::toUint() const {
    return numberToUint32(toNumber());
}

bool Value::convertToBool() const {
    switch (type()) {
        case Type::Undefined:
        case Type::Null:
            return false;
        case Type::Boolean:
            return plain_.boolean;
        case Type::Number: {
            // NaN needs its own test because it compares unequal to 0; negative zero compares
            // equal and is false.
            double d = plain_.number;
            return d != 0 && !std::isnan(d);
        }
        case Type::String:
            // Only the length counts, so the text "0" is true.
            return !stringView().empty();
        default:
            return true;
    }
}

std::string Value::toString() const {
    switch (type()) {
        case Type::Undefined:
            return "undefined";
        case Type::Null:
            return "null";
        case Type::Boolean:
            return plain_.boolean ? "true" : "false";
        case Type::Number:
            return numberToString(plain_.number);
        case Type::String:
            return std::string(stringView());
        case Type::Array: {
            // Array.prototype.toString: elements joined by commas, holes and
            // null/undefined as nothing. Cycles print as empty, not forever.
            static thread_local int depth = 0;
            // The count is per thread and spans the nested calls, as toString takes no depth
            // argument. This return comes before the increment, so the count stays balanced.
            if (depth > 64) return "";
            ++depth;
            std::string out;
            const auto& items = body<ValueArray>()->items;
            for (size_t i = 0; i < items.size(); ++i) {
                if (i) out += ',';
                // The comma is written even when the element is not, and nested arrays lose their
                // brackets: [1,[2,null],3] prints "1,2,,3".
                if (!items[i].isNullish()) out += items[i].toString();
            }
            --depth;
            return out;
        }
        case Type::Bytes: {
            const ByteArray& b = *body<ByteArray>();
            return std::string(reinterpret_cast<const char*>(b.data()), b.length());
        }
        default:
            return "[object Object]";
    }
}

const Value& Value::operator[](std::string_view key) const {
    if (!isObject()) return undefined();
    return body<ValueObject>()->get(key);
}

bool Value::has(std::string_view key) const {
    return isObject() && body<ValueObject>()->has(key);
}

size_t Value::objectSize() const {
    return isObject() ? body<ValueObject>()->size() : 0;
}

void Value::set(size_t index, Value value) const {
    if (isArray()) body<ValueArray>()->set(index, std::move(value));
}

void Value::set(std::string_view key, Value value) const {
    if (isObject()) body<ValueObject>()->set(key, std::move(value));
}

void Value::push(Value value) const {
    if (isArray()) body<ValueArray>()->push(std::move(value));
}

ByteArray* Value::asBytes() const {
    return isBytes() ? body<ByteArray>() : nullptr;
}
std::shared_ptr<ByteArray> Value::sharedBytes() const {
    return isBytes() ? std::static_pointer_cast<ByteArray>(shared_) : nullptr;
}
std::shared_ptr<Object> Value::sharedNative() const {
    // The body pointer is stored as void, so it must be cast back to exactly the Object it was
    // stored as. That is why the constructor for derived types converts to Object first, and why
    // native<T>() starts from here with a dynamic cast.
    return isNative() ? std::static_pointer_cast<Object>(shared_) : nullptr;
}

bool Value::strictEquals(const Value& other) const {
    // This compares type() and not the kind, because inline and long text are both String.
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Undefined:
        case Type::Null:
            return true;
        case Type::Boolean:
            return plain_.boolean == other.plain_.boolean;
        case Type::Number:
            return plain_.number == other.plain_.number;
        case Type::String:
            return stringView() == other.stringView();
        case Type::Array:
        case Type::Object:
        case Type::Bytes:
        case Type::Native:
            return shared_ == other.shared_;
    }
    return false;
}

bool Value::deepEquals(const Value& other) const {
    return deepEqualsAt(other, 0);
}

// Values read from outside can be cyclic; past this depth two values count as
// different rather than being compared forever.
bool Value::deepEqualsAt(const Value& other, int depth) const {
    // The outermost pair is at depth 0. There is no shortcut for identical bodies, so a cyclic
    // container differs even from itself.
    if (depth > 512) return false;
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Number: {
            double a = plain_.number, b = other.plain_.number;
            // Unlike strictEquals, two NaNs match, so an unchanged NaN does not show up as a
            // change.
            return a == b || (std::isnan(a) && std::isnan(b));
        }
        case Type::Array: {
            const auto& a = body<ValueArray>()->items;
            const auto& b = other.body<ValueArray>()->items;
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i) {
                if (!a[i].deepEqualsAt(b[i], depth + 1)) return false;
            }
            return true;
        }
        case Type::Object: {
            const ValueObject& a = *body<ValueObject>();
            const ValueObject& b = *other.body<ValueObject>();
            if (a.size() != b.size() || a.className() != b.className()) return false;
            for (const auto& [key, value] : a.entries()) {
                // Fields match by key, whatever their order. The has test is needed because get
                // answers undefined for a missing key, which would make {x: undefined} equal {y:
                // undefined}.
                if (!b.has(key) || !value.deepEqualsAt(b.get(key), depth + 1)) return false;
            }
            return true;
        }
        case Type::Bytes: {
            const ByteArray& a = *body<ByteArray>();
            const ByteArray& b = *other.body<ByteArray>();
            return a.vector() == b.vector();
        }
        default:
            return strictEquals(other);
    }
}

void ValueArray::set(size_t index, Value value) {
    // Writing past the end fills the gap with undefined: index 3 on a one-element array makes the
    // size 4. The new value arrives by value, so it survives a move of the elements even if it was
    // read from this array.
    if (index >= items.size()) items.resize(index + 1);
    items[index] = std::move(value);
}

ValueObject::ValueObject(const ValueObject& other)
    : entries_(other.entries_),
      className_(other.className_ ? std::make_unique<std::string>(*other.className_) : nullptr) {}

ValueObject& ValueObject::operator=(const ValueObject& other) {
    // The full copy is made before anything is replaced, so a failed allocation leaves this object
    // as it was.
    if (this != &other) *this = ValueObject(other);
    return *this;
}

const std::string& ValueObject::className() const {
    static const std::string none;
    return className_ ? *className_ : none;
}

void ValueObject::setClassName(std::string name) {
    // An empty name is stored as no name, and className reads both back as the empty string.
    className_ = name.empty() ? nullptr : std::make_unique<std::string>(std::move(name));
}

size_t ValueObject::indexOf(std::string_view key) const {
    // The index is made by the first lookup that finds enough entries. A const lookup can
    // therefore write index_, so threads sharing an object must not rely on const for exclusion.
    if (!index_ && entries_.size() >= INDEX_FROM) rebuildIndex();
    if (index_) {
        auto it = index_->find(key);
        return it == index_->end() ? npos : it->second;
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == key) return i;
    }
    return npos;
}

void ValueObject::rebuildIndex() const {
    index_.reset();
    if (entries_.size() < INDEX_FROM) return;
    auto index = std::make_unique<Index>();
    index->reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) index->emplace(entries_[i].first, i);
    index_ = std::move(index);
}

// The reference points into entries_, or at the shared undefined value, so it must not be kept
// across adding or removing a field.
const Value& ValueObject::get(std::string_view key) const {
    size_t i = indexOf(key);
    return i == npos ? Value::undefined() : entries_[i].second;
}

// Null marks a missing key, which get cannot tell from a field holding undefined. The pointer goes
// stale like the reference from get.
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
    emplace(key, std::move(value));
}

bool ValueObject::remove(std::string_view key) {
    size_t i = indexOf(key);
    if (i == npos) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    // Each later entry has moved down one place, so the stored positions are wrong: after removing
    // entry 2, the old entry 3 is at 2. The next lookup rebuilds the index or scans.
    index_.reset();
    return true;
}

}  // namespace rt
