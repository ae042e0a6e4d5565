// The first probe module: it sets the shared class's value.
#include "SharedProbe.h"

extern "C" void probeSet(int value) {
    SharedProbe::value = value;
}

extern "C" const char* probeFirstDefinedBy() {
    return SharedProbe::definedBy();
}
