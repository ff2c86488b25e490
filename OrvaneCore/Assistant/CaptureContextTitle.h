#pragma once
#include "OrvaneCore/Assistant/CaptureContext.h"

#include <optional>
#include <string>

namespace orvane {

// How a capture's context reads in one line: the page's host without a leading "www" (or the
// URL's last path component when it has no host), else the document's file name, else the window
// title cut to 47 characters and "…" when longer than 48; none when there is nothing to show.
std::optional<std::string> contextDisplayTitle(const CaptureContext& context);
// The context's URL when its scheme is http, https or file; none otherwise.
std::optional<std::string> contextPageURL(const CaptureContext& context);
// The address without the "user:password@" some addresses carry before their host: what is kept
// of a page is searched, shown and reported, and a password has no place there.
std::string withoutUserInfo(const std::string& url);
// Whether the URL's scheme is http or https.
bool isWebURL(const std::string& url);

} // namespace orvane
