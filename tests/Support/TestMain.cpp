// The shared main of the test suites: the program's start-up up to the game module, then the tests.
// Death tests re-run the suite's executable for each case, so every case that dies starts from a fresh
// process.

#include "CoreUObject.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

extern void InitializeLinkerFixups();

int main(int ArgC, char** ArgV)
{
	InitializeLinkerFixups();
	ProcessNewlyLoadedUObjects();
	FModuleManager::Get().LoadModule(FName(TEXT("tessavarin")));
	testing::InitGoogleTest(&ArgC, ArgV);
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	return RUN_ALL_TESTS();
}
