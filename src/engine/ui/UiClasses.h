#pragma once

namespace rt {
class ClassRegistry;
}

// The code classes that skin symbols may name as their base ("TouchBtn",
// "AutoTouchBtn", "NoMouseSprite"). Start-up registers them once, before or
// after the skins load; a symbol is made as its base from then on.
class UiClasses {
public:
    // Into the process's registry.
    static void registerAll();
    static void registerAll(rt::ClassRegistry& registry);
};
