#pragma once

namespace rt {

// Base of everything a Value can refer to natively: display objects, value
// objects, textures, classes. It exists so a dynamic payload can carry a typed
// C++ object and a receiver can recover it with Value::native<T>().
class Object {
public:
    virtual ~Object() = default;
};

}  // namespace rt
