#pragma once
#include <filesystem>
#include <string>

namespace orvane {

struct EngineFunctions;

// The engines' libraries hold about a hundred shared objects that the start of the application
// does not need: they live in a module of their own, opened the first time an analysis, a
// recording or a lookalike search needs them. Any thread.
namespace EngineModule {

struct Opened {
    const EngineFunctions* functions = nullptr;
    std::string problem; // why not, when functions is null
};

// Opens the module file; never closed again.
Opened open(const std::filesystem::path& file);

// The module beside the running program, opened on the first call. Null when it cannot be opened:
// the features that need it report unavailable, and the log says why (once).
const EngineFunctions* functions();
std::string problem();

// The module only if something opened it already, for work that has nothing to do without it
// (giving the engines' memory back).
const EngineFunctions* openedFunctions();

} // namespace EngineModule

} // namespace orvane
