#pragma once
#include <exception>

namespace orvane {

// Whether a write failed because the disk (or the user's quota on it) is full: SQLite's "database
// or disk is full", or a file operation's ENOSPC or EDQUOT.
bool isOutOfSpace(const std::exception& error);

} // namespace orvane
