/*
 * Loads the engines' shared module with dlopen and hands out the table of function pointers it
 * provides. open handles one given path; functions and problem share a single attempt at the
 * module beside the program, run by whichever is called first, and its outcome stays for the life
 * of the process. openedFunctions just reads the pointer and starts nothing.
 */
#include "OrvaneSystem/Engines/EngineModule.h"

#include "OrvaneSystem/Desktop/OrvanePrograms.h"
#include "OrvaneSystem/Engines/EngineFunctions.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <system_error>

namespace orvane::EngineModule {

namespace fs = std::filesystem;

Opened open(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return {nullptr, "no engines' module at " + file.string()};
    // Local: the engines' symbols stay out of the application's scope.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return {nullptr, "the engines' module cannot be loaded: " + std::string(why ? why : file.string())};
    }
    const auto entry = reinterpret_cast<EngineFunctionsEntry>(dlsym(handle, engineFunctionsSymbol));
    const EngineFunctions* functions = entry ? entry() : nullptr;
    // The null test comes first, so a missing symbol ends here too, before any field is read.
    if (!functions || functions->version != EngineFunctions::currentVersion || functions->size != sizeof(EngineFunctions)) {
        dlclose(handle);
        return {nullptr, "the engines' module at " + file.string() + " belongs to another build"};
    }
    return {functions, {}};
}

namespace {

std::once_flag opening;
std::atomic<const EngineFunctions*> opened{nullptr};
// Needs no lock of its own: it is written inside the call_once, and problem reads it after that
// call returns. Empty on success.
std::string openingProblem;

void openBesideProgram() {
    std::error_code error;
    const fs::path program = OrvanePrograms::running(error);
    Opened result = error ? Opened{nullptr, "the running program cannot be found: " + error.message()}
                          : open(OrvanePrograms::enginesModule(program));
    if (!result.functions) {
        openingProblem = std::move(result.problem);
        logError("Text recognition, codes, faces, lookalikes and recordings are unavailable: " + openingProblem);
        return;
    }
    // Pairs with the acquire in openedFunctions, which can run without passing through call_once.
    opened.store(result.functions, std::memory_order_release);
}

} // namespace

const EngineFunctions* functions() {
    std::call_once(opening, openBesideProgram);
    return opened.load(std::memory_order_acquire);
}

std::string problem() {
    std::call_once(opening, openBesideProgram);
    return openingProblem;
}

const EngineFunctions* openedFunctions() { return opened.load(std::memory_order_acquire); }

} // namespace orvane::EngineModule
