#pragma once
#include <string>

namespace orvane {

// How the access layer opens a database. The defaults are the ones every caller wants: foreign keys
// enforced, five readers, and no busy timeout, so a file locked by another process fails at once.
struct DatabaseConfiguration {
    // Names the database in error messages.
    std::string label;
    bool foreignKeysEnabled = true;
    // The most reader connections a pool opens; reads beyond that wait for a free one.
    int maximumReaderCount = 5;
    // How long the writer connection waits for a file another process holds before its statement
    // fails as busy; readers never wait. 0: no wait.
    int writerBusyTimeoutMilliseconds = 0;
};

} // namespace orvane
