// The parent's program: its own engine beside the game module, which it starts up and loads.
#include "CoreUObject.h"
#include "Modules/ModuleManager.h"

#include <cstdio>

int ParentEngineValue();
extern void InitializeLinkerFixups();

int main()
{
	InitializeLinkerFixups();
	ProcessNewlyLoadedUObjects();
	FModuleManager::Get().LoadModule(FName(TEXT("tessavarin")));
	const bool bLoaded = FModuleManager::Get().IsModuleLoaded(FName(TEXT("tessavarin")));
	std::printf("parent engine %d, module tessavarin %s\n", ParentEngineValue(), bLoaded ? "loaded" : "not loaded");
	return ParentEngineValue() == 21 && bLoaded ? 0 : 1;
}
