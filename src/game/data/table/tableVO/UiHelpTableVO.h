#pragma once

#include <string>

// One row of the help table. Only type 3 means something to the client (a
// tip of the big loading screen); help texts and the support numbers are
// found by id whatever their type. txt is HTML for help rows and plain text
// for tips; system is the server's label and is never read.
class UiHelpTableVO {
public:
    int id = 0;
    int type = 0;
    std::string system;
    std::string txt;
};
