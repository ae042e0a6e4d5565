#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "runtime/value/Object.h"

namespace rt {

class ByteArray;
class ValueArray;
class ValueObject;

// The one dynamic value of the client: hub payloads, parsed JSON, AMF3 values
// and stored values are all Values.
//
// Copying is cheap. Arrays, objects and byte arrays are held by reference, so a
// change made through one copy is seen through every other, as the runtime's
// objects behave. Reading never fails: indexing a missing element, or anything
// that is not a container, gives undefined, and the conversions follow the
// runtime's rules (toInt wraps like ToInt32, toString prints 1e+21).
//
//     rt::Value reply = rt::Value::array({1, "two"});
//     int code = reply[0].toInt();        // 1
//     std::string name = reply[5].toString();  // "undefined"
class Value {
public:
    enum class Type : uint8_t { Undefined, Null, Boolean, Number, String, Array, Object, Bytes, Native };

    Value() = default;
    Value(std::nullptr_t) : data_(NullTag{}) {}
    Value(bool b) : data_(b) {}
    template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>>
    Value(T number) : data_(static_cast<double>(number)) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(std::string_view text);
    Value(std::string text);
    Value(std::shared_ptr<ValueArray> array);
    Value(std::shared_ptr<ValueObject> object);
    Value(std::shared_ptr<ByteArray> bytes);
    Value(std::shared_ptr<Object> native);
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> native) : Value(std::static_pointer_cast<Object>(std::move(native))) {}

    static Value null() { return Value(nullptr); }
    static Value array(std::initializer_list<Value> items = {});
    static Value object(std::initializer_list<std::pair<std::string_view, Value>> fields = {});
    static Value bytes();

    Type type() const {
        size_t i = data_.index();
        return i == SMALL_STRING ? Type::String : static_cast<Type>(i);
    }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isNullish() const { return type() <= Type::Null; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isBytes() const { return type() == Type::Bytes; }
    bool isNative() const { return type() == Type::Native; }
    // A whole number that fits an int32, the form most message fields take.
    bool isInt() const;

    double toNumber() const;
    int32_t toInt() const;
    uint32_t toUint() const;
    bool toBool() const;
    std::string toString() const;
    // The string's own text without a copy; empty for anything else.
    std::string_view stringView() const;

    // Elements of an array, fields of an object; undefined for anything missing.
    const Value& operator[](size_t index) const;
    const Value& operator[](int index) const;
    const Value& operator[](std::string_view key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    bool has(std::string_view key) const;
    // Number of elements of an array or fields of an object, else 0.
    size_t size() const;

    // Writes through to the shared container; ignored when this is not one.
    void set(size_t index, Value value) const;
    void set(std::string_view key, Value value) const;
    void push(Value value) const;

    ValueArray* asArray() const;
    ValueObject* asObject() const;
    ByteArray* asBytes() const;
    std::shared_ptr<ByteArray> sharedBytes() const;
    std::shared_ptr<Object> sharedNative() const;
    template <typename T>
    std::shared_ptr<T> native() const {
        return std::dynamic_pointer_cast<T>(sharedNative());
    }

    // === of the runtime: same primitive, or the same container.
    bool strictEquals(const Value& other) const;
    // Structural equality of the contents, for tests and change detection.
    bool deepEquals(const Value& other) const;
    bool operator==(const Value& other) const { return strictEquals(other); }

    static const Value& undefined();

private:
    bool deepEqualsAt(const Value& other, int depth) const;

    struct NullTag {};
    // Texts of up to 15 bytes, which are most names and words in messages,
    // live in the value itself and cost no allocation.
    struct SmallString {
        char bytes[15];
        uint8_t size;
    };
    static constexpr size_t SMALL_STRING = 9;
    std::variant<std::monostate, NullTag, bool, double, std::shared_ptr<const std::string>,
                 std::shared_ptr<ValueArray>, std::shared_ptr<ValueObject>, std::shared_ptr<ByteArray>,
                 std::shared_ptr<Object>, SmallString>
        data_;
};

}  // namespace rt
