#pragma once

#include <memory>

namespace rt {

// Base of everything a Value can refer to natively (display objects, value
// objects, textures, classes) and of every object that registers listeners.
//
// Listeners made from an object hold its lifetime token weakly, so a callback
// whose object has been destroyed is skipped instead of called. The token is
// made on first use, which also works inside constructors, where
// weak_from_this() is still empty. When the object is owned by a shared_ptr,
// dispatch also holds a strong reference while the callback runs, so an object
// that releases its own last owner from inside a callback stays alive until
// the callback returns.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<void> lifetimeToken() const {
        if (!token_) token_ = std::make_shared<char>(0);
        return token_;
    }

private:
    mutable std::shared_ptr<void> token_;
};

}  // namespace rt
