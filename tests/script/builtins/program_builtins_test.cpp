// The built-ins of the program as its entry points hand them to the engine: a family missing from the link
// would otherwise be noticed only when a robot calls one of its names and is told it "is not available".
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "script/builtins/builtin_families.h"
#include "script/engine_harness.h"

namespace tavrix {
namespace {

TEST(ProgramBuiltinsTest, EveryNameOfTheLanguageHasAHandler) {
    std::set<std::string> names;
    for (const BuiltinEntry& entry : kBuiltinTable) names.insert(entry.name);
    EXPECT_EQ(names.size(), 215u);

    const BuiltinRegistry& builtins = ProgramBuiltins();
    test::EngineHarness h;
    for (int i = 0; i < kBuiltinCount; ++i) {
        SCOPED_TRACE(kBuiltinTable[i].name);
        EXPECT_NE(builtins.Handler(i), nullptr);
        // What the engine's call finds before it would answer "not available".
        EXPECT_TRUE(h.engine.HasHandler(i));
    }
}

}  // namespace
}  // namespace tavrix
