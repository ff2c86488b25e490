#pragma once
#include <QStringList>

#include <filesystem>

namespace orvane::InstanceHandOff {

// How a later copy of Orvane passes its arguments to the one already running. Only Qt Core is
// used here, and no application object: the small program the desktop starts for every link runs
// this before anything else, so a link reaches the running copy without a second copy loading the
// display, the fonts and the analysis libraries.

// $XDG_RUNTIME_DIR/Orvane, or a folder of the user's own in the temporary folder without it.
std::filesystem::path defaultFolder();

// The folder must be the user's own and closed to everyone else, or a socket in it could be
// another user's listening for our arguments. Made when missing.
bool isPrivateFolder(const std::filesystem::path& folder);

// The socket the running copy listens on.
QString socketName(const std::filesystem::path& folder);

// What a start hands over: its arguments with relative file paths made absolute (links stay as
// they are); with none, a request for the settings window.
QStringList handedArguments(const QStringList& arguments);

// Sends `arguments` to the copy listening in `folder`; false when none listens. A copy that took
// the connection counts as having them, even when it is too busy to answer: a second copy must
// not start beside it.
bool forward(const std::filesystem::path& folder, const QStringList& arguments);

// `forward` under the folder's lock, the one a starting copy holds while it decides to run:
// false when no copy runs (or the folder is not the user's own).
bool handOff(const std::filesystem::path& folder, const QStringList& arguments);

// The lock that makes the decision to run, or to hand over, one at a time.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& folder);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

} // namespace orvane::InstanceHandOff
