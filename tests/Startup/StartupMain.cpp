// Main of the start-up suite: it keeps the engine's state as static initialization left it, so that the
// tests can inspect it and drive the start-up themselves, each case in a fresh process.

#include "CoreGlobals.h"
#include "EntrySnapshot.h"

#include <gtest/gtest.h>

extern void InitializeLinkerFixups();

FEntrySnapshot GEntrySnapshot;

int main(int ArgC, char** ArgV)
{
	for (int32 Index = 0; Index < 64; ++Index)
	{
		GEntrySnapshot.GameName[Index] = GGameName[Index];
	}
	GEntrySnapshot.bIsGameAgnosticExecutable = GIsGameAgnosticExecutable;

	InitializeLinkerFixups();
	testing::InitGoogleTest(&ArgC, ArgV);
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	return RUN_ALL_TESTS();
}
