/*
 * Opens the engines' module from several paths and checks that a refused file gives no functions
 * and a reason, while the module built with this program gives functions and no reason.
 */
#include "OrvaneSystem/Engines/EngineModule.h"

#include "OrvaneSystem/Desktop/OrvanePrograms.h"
#include "OrvaneSystem/Engines/EngineFunctions.h"
#include "Support/ScratchFolder.h"

#include <dlfcn.h>

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// Finds the file a loaded symbol lives in. dladdr returns zero on failure, which becomes an empty
// path.
fs::path libraryHolding(const void* symbol) {
    Dl_info info{};
    return dladdr(symbol, &info) && info.dli_fname ? fs::path(info.dli_fname) : fs::path();
}

} // namespace

// A module that cannot serve is refused with the reason the log will give, never half used.
TEST(EngineModule, OpensTheBuiltModuleAndRefusesAnythingElseSayingWhy) {
    orvane::testing::ScratchFolder folder;
    std::ofstream(folder / "liborvane-engines.so") << "not a library";
    // The cast picks the double overload of cos. Its library loads without trouble, so the refusal
    // has to come from a check made after loading.
    const fs::path otherLibrary = libraryHolding(reinterpret_cast<const void*>(static_cast<double (*)(double)>(&::cos)));
    ASSERT_FALSE(otherLibrary.empty());
    const struct {
        fs::path file;
        std::string problem;
    } refused[] = {
        {folder / "missing.so", "no engines' module at " + (folder / "missing.so").string()},
        {folder / "liborvane-engines.so", "the engines' module cannot be loaded: "},
        {otherLibrary, "the engines' module at " + otherLibrary.string() + " belongs to another build"},
    };
    for (const auto& [file, problem] : refused) {
        const auto opened = EngineModule::open(file);
        EXPECT_EQ(opened.functions, nullptr) << file;
        // Only the start is compared, because the loader's own message follows the colon in the
        // second case.
        EXPECT_EQ(opened.problem.substr(0, problem.size()), problem) << opened.problem;
    }

    // The link resolves to the running test program, from whose path the module's place is worked
    // out.
    const auto built = EngineModule::open(OrvanePrograms::enginesModule(fs::read_symlink("/proc/self/exe")));
    ASSERT_NE(built.functions, nullptr) << built.problem;
    EXPECT_TRUE(built.problem.empty());
    EXPECT_EQ(built.functions->textEngineCount(), 0);
}
