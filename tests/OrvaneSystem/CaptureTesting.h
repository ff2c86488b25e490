#pragma once
#include "Support/TemporaryFolder.h"

namespace orvane::capturetest {

using Folder = orvane::testing::TemporaryFolder;

} // namespace orvane::capturetest
