#pragma once

#include <string>

// One link target: the screen (main type) and its page, tab, variant or
// instance (sub type, 0 for none).
class LinkTableVO {
public:
    int id = 0;
    std::string linkInfo;
    int mainnType = 0;
    int subType = 0;
};
