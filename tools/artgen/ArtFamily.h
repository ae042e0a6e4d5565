#pragma once

#include <string_view>
#include <vector>

namespace artgen {

class ArtOutput;

// One family of placeholder art: the loading screens, the login backdrop,
// the server-name pictures, the sounds, and whatever a later screen loads by
// path. A family is one source file that defines its subclass and registers
// one instance with a static ArtFamily::Registrar; the generator runs every
// registered family in name order, so the output never depends on link order.
//
//     class IconArt : public ArtFamily { ... };
//     const ArtFamily::Registrar<IconArt> registered;
//
// A family writes its files through the output, which decides whether they
// travel loose in the update pack or inside the asset archive. It must make
// the same bytes on every run: no clock, no randomness, no machine names.
class ArtFamily {
public:
    virtual ~ArtFamily() = default;
    virtual std::string_view name() const = 0;
    virtual void make(ArtOutput& out) const = 0;

    // Every registered family, sorted by name.
    static std::vector<const ArtFamily*> all();

    template <class F>
    struct Registrar {
        Registrar() {
            static const F family;
            add(&family);
        }
    };

private:
    static void add(const ArtFamily* family);
};

}  // namespace artgen
