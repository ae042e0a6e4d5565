#pragma once

// The reactions to the server's error notices (another login, maintenance);
// they come with the system errors.
class SystemError {
public:
    static void init() {}
};
