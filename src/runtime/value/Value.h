#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

    constexpr Value() noexcept : plain_{}, kind_(Kind::Undefined) {}
    Value(std::nullptr_t) noexcept : plain_{}, kind_(Kind::Null) {}
    Value(bool b) noexcept : plain_{.boolean = b}, kind_(Kind::Boolean) {}
    template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>>
    Value(T number) noexcept : plain_{.number = static_cast<double>(number)}, kind_(Kind::Number) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(std::string_view text);
    Value(std::string text);
    // A text in a buffer that stays readable for 16 bytes from its start
    // whatever its length, as a parser's padded string buffer does: a short
    // text is then copied in one fixed move instead of a call per text.
    struct PaddedText {
        std::string_view text;
    };
    explicit Value(PaddedText padded) {
        const std::string_view text = padded.text;
        if (text.size() > sizeof(SmallString::bytes)) {
            kind_ = Kind::String;
            new (&shared_) std::shared_ptr<void>(longTextBody(text));
            return;
        }
        kind_ = Kind::SmallString;
        uint64_t words[2];
        std::memcpy(words, text.data(), sizeof words);
        // The bytes past the text belong to whatever follows it: they are
        // cleared, so equal texts are equal values byte for byte. The masks
        // count bytes from the low end of each word.
        static_assert(std::endian::native == std::endian::little);
        const unsigned bits = static_cast<unsigned>(text.size()) * 8;
        words[0] &= bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
        words[1] &= bits <= 64 ? 0 : (uint64_t(1) << (bits - 64)) - 1;
        // The size is the inline text's last byte.
        words[1] |= uint64_t(text.size()) << 56;
        static_assert(sizeof(SmallString) == sizeof words);
        new (&plain_) Plain{};
        std::memcpy(&plain_.small, words, sizeof words);
    }
    // Inline, since parsers make one for every container they read.
    Value(std::shared_ptr<ValueArray> array) noexcept { setShared(Kind::Array, std::move(array)); }
    Value(std::shared_ptr<ValueObject> object) noexcept { setShared(Kind::Object, std::move(object)); }
    Value(std::shared_ptr<ByteArray> bytes);
    Value(std::shared_ptr<Object> native);
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> native) : Value(std::static_pointer_cast<Object>(std::move(native))) {}

    Value(const Value& other) noexcept { copyFrom(other); }
    Value(Value&& other) noexcept { takeFrom(other); }
    // The old content is released only after the new is in place: what is
    // assigned may live inside it (v = v[0]).
    Value& operator=(const Value& other) noexcept {
        if (this != &other) {
            Value old(std::move(*this));
            copyFrom(other);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            Value old(std::move(*this));
            takeFrom(other);
        }
        return *this;
    }
    ~Value() { release(); }

    static Value null() { return Value(nullptr); }
    static Value array(std::initializer_list<Value> items = {});
    static Value object(std::initializer_list<std::pair<std::string_view, Value>> fields = {});
    static Value bytes();

    Type type() const { return kind_ == Kind::SmallString ? Type::String : static_cast<Type>(kind_); }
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
    bool isInt() const {
        if (kind_ != Kind::Number) return false;
        const double d = plain_.number;
        return d >= -2147483648.0 && d <= 2147483647.0 && d == static_cast<double>(static_cast<int32_t>(d));
    }

    // A number and an inline text are read here, without a call: writers
    // and table readers read them for every field.
    double toNumber() const { return kind_ == Kind::Number ? plain_.number : convertToNumber(); }
    // A number inside the int32 range, which nearly every table column and
    // message field is, converts without a call.
    int32_t toInt() const {
        if (kind_ == Kind::Number && plain_.number > -2147483649.0 && plain_.number < 2147483648.0)
            return static_cast<int32_t>(plain_.number);
        return convertToInt();
    }
    uint32_t toUint() const;
    bool toBool() const { return kind_ == Kind::Boolean ? plain_.boolean : convertToBool(); }
    std::string toString() const;
    // The string's own text without a copy; empty for anything else.
    std::string_view stringView() const {
        if (kind_ == Kind::SmallString) return {plain_.small.bytes, plain_.small.size};
        return longStringView();
    }

    // Elements of an array, fields of an object; undefined for anything missing.
    // The element reads and size() are inline (defined in ValueArray.h, which
    // this header includes at its end): table readers make one per column of
    // every row.
    inline const Value& operator[](size_t index) const;
    const Value& operator[](int index) const {
        if (index < 0) return undefined();
        return (*this)[static_cast<size_t>(index)];
    }
    const Value& operator[](std::string_view key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    bool has(std::string_view key) const;
    // Number of elements of an array or fields of an object, else 0.
    inline size_t size() const;

    // Writes through to the shared container; ignored when this is not one.
    void set(size_t index, Value value) const;
    void set(std::string_view key, Value value) const;
    void push(Value value) const;

    ValueArray* asArray() const { return kind_ == Kind::Array ? body<ValueArray>() : nullptr; }
    ValueObject* asObject() const { return kind_ == Kind::Object ? body<ValueObject>() : nullptr; }
    ByteArray* asBytes() const;
    std::shared_ptr<ByteArray> sharedBytes() const;
    std::shared_ptr<Object> sharedNative() const;
    template <typename T>
    std::shared_ptr<T> native() const {
        return std::dynamic_pointer_cast<T>(sharedNative());
    }

    // Strong owners of the shared body (a container, a long text or a native
    // object), this value among them; 0 for a value held inline. One means no
    // one else can reach the body to change it.
    long useCount() const noexcept { return isShared(kind_) ? shared_.use_count() : 0; }

    // === of the runtime: same primitive, or the same container.
    bool strictEquals(const Value& other) const;
    // Structural equality of the contents, for tests and change detection.
    bool deepEquals(const Value& other) const;
    bool operator==(const Value& other) const { return strictEquals(other); }

    static const Value& undefined() { return UNDEFINED; }

private:
    // Made at compile time (see Value.cpp), so reading it costs no guard and
    // is safe from any static initialiser.
    static const Value UNDEFINED;

    size_t objectSize() const;
    bool deepEqualsAt(const Value& other, int depth) const;
    double convertToNumber() const;
    int32_t convertToInt() const;
    bool convertToBool() const;
    // A long text's body is its length, then its bytes (see longTextBody);
    // read inline, since writers read every text.
    std::string_view longStringView() const {
        if (kind_ != Kind::String) return {};
        const char* block = static_cast<const char*>(shared_.get());
        size_t length;
        std::memcpy(&length, block, sizeof length);
        return {block + sizeof length, length};
    }
    // The shared body of a text too long to keep inline.
    static std::shared_ptr<void> longTextBody(std::string_view text);

    // What the value holds: the types in their order, with a shared text body
    // as String and one more kind for the texts kept inline.
    enum class Kind : uint8_t {
        Undefined,
        Null,
        Boolean,
        Number,
        String,
        Array,
        Object,
        Bytes,
        Native,
        SmallString
    };
    // Texts of up to 15 bytes, which are most names and words in messages,
    // live in the value itself and cost no allocation.
    struct SmallString {
        char bytes[15];
        uint8_t size;
    };
    union Plain {
        bool boolean;
        double number;
        SmallString small;
    };

    static bool isShared(Kind kind) { return kind >= Kind::String && kind <= Kind::Native; }
    // The shared body: a long text (see Value.cpp), a container or a native object.
    template <typename T>
    T* body() const {
        return static_cast<T*>(shared_.get());
    }
    void setShared(Kind kind, std::shared_ptr<void> body) noexcept {
        // A null body is no value at all.
        if (body) {
            kind_ = kind;
            new (&shared_) std::shared_ptr<void>(std::move(body));
        } else {
            kind_ = Kind::Undefined;
            new (&plain_) Plain{};
        }
    }
    // Copying and moving are on every path that builds or reads a value, so
    // they copy the payload directly instead of dispatching on the kind.
    void copyFrom(const Value& other) noexcept {
        kind_ = other.kind_;
        if (isShared(kind_)) {
            new (&shared_) std::shared_ptr<void>(other.shared_);
        } else {
            new (&plain_) Plain(other.plain_);
        }
    }
    // Leaves other undefined.
    void takeFrom(Value& other) noexcept {
        kind_ = other.kind_;
        if (isShared(kind_)) {
            new (&shared_) std::shared_ptr<void>(std::move(other.shared_));
            other.shared_.~shared_ptr();
            new (&other.plain_) Plain{};
        } else {
            new (&plain_) Plain(other.plain_);
        }
        other.kind_ = Kind::Undefined;
    }
    void release() noexcept {
        if (isShared(kind_)) shared_.~shared_ptr();
    }

    // plain_ for the kinds up to Number and SmallString, shared_ for the rest.
    union {
        Plain plain_;
        std::shared_ptr<void> shared_;
    };
    Kind kind_;
};

}  // namespace rt

// The array body, for the inline element reads above. Included last, once
// Value is complete, whichever of the two headers a file includes first.
#include "runtime/value/ValueArray.h"
