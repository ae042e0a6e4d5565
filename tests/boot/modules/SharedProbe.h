#pragma once

// A class that both probe modules contain, each copy saying whose it is.
// Loaded with RTLD_GLOBAL, the second module's uses bind to the first's copy.
class SharedProbe {
public:
    static int value;
    static const char* definedBy();
};
