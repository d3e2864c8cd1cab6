// The main of the suite that starts before the object system's start-up: it runs the linker fix-ups, as
// the program does before its entry point, and leaves the start-up processing of compiled-in classes to
// the tests, which run it in child processes.

#include <gtest/gtest.h>

extern void InitializeLinkerFixups();

int main(int ArgC, char** ArgV)
{
	InitializeLinkerFixups();
	testing::InitGoogleTest(&ArgC, ArgV);
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	return RUN_ALL_TESTS();
}
