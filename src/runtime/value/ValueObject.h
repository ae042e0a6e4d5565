#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/value/SmallPool.h"
#include "runtime/value/Value.h"

namespace rt {

// The shared body of an object Value: fields in insertion order (JSON text and
// AMF3 dynamic members keep that order), with an optional class name for AMF3
// typed objects. Small objects are searched linearly; an index is built on the
// first search once an object has grown past a handful of fields, so objects
// that decoders fill and nobody searches never pay for one.
class ValueObject {
public:
    using Entry = std::pair<std::string, Value>;
    using Entries = std::vector<Entry, PoolAllocator<Entry>>;

    ValueObject() = default;
    ValueObject(const ValueObject& other);
    ValueObject& operator=(const ValueObject& other);
    ValueObject(ValueObject&&) noexcept = default;
    ValueObject& operator=(ValueObject&&) noexcept = default;
    // Fields go last first, for the reason ValueArray gives.
    ~ValueObject() {
        while (!entries_.empty()) entries_.pop_back();
    }

    // A new empty object body from the value pool.
    static std::shared_ptr<ValueObject> make() {
        return std::allocate_shared<ValueObject>(PoolAllocator<ValueObject>());
    }

    const Value& get(std::string_view key) const;
    Value* find(std::string_view key);
    bool has(std::string_view key) const { return indexOf(key) != npos; }
    void set(std::string_view key, Value value);
    // Adds a field the caller knows is not there yet (a decoder that has
    // checked its keys), without the search that set() makes.
    void append(std::string_view key, Value value);
    // append with the value made in place from args (what a Value is made
    // from), which spares decoders a temporary per field.
    template <typename... Args>
    Value& emplace(std::string_view key, Args&&... args) {
        Entry& entry = entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                                             std::forward_as_tuple(std::forward<Args>(args)...));
        if (index_) index_->emplace(entry.first, entries_.size() - 1);
        return entry.second;
    }
    bool remove(std::string_view key);
    size_t size() const { return entries_.size(); }
    const Entries& entries() const { return entries_; }
    void reserve(size_t n) { entries_.reserve(n); }

    const std::string& className() const;
    void setClassName(std::string name);

private:
    static constexpr size_t npos = static_cast<size_t>(-1);
    static constexpr size_t INDEX_FROM = 12;

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, size_t, Hash, std::equal_to<>>;
    size_t indexOf(std::string_view key) const;
    void rebuildIndex() const;

    // Parsed replies hold thousands of objects, so the body is kept small:
    // the index and the class name, which most objects never have, are held
    // by pointer.
    Entries entries_;
    // Null until a search of an object of INDEX_FROM fields or more builds it.
    mutable std::unique_ptr<Index> index_;
    // Null for an object without a class name.
    std::unique_ptr<std::string> className_;
};

}  // namespace rt
