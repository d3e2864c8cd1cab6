#include "Modules/ModuleManager.h"

#include "CoreGlobals.h"

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: modules registered or loaded stay valid until the process ends.
	static FModuleManager* Manager = new FModuleManager();
	return *Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName,
													 const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	StaticallyLinkedModuleInitializers[InModuleName] = InInitializerDelegate;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName) const
{
	for (const FLoadedModule& Loaded : LoadedModules)
	{
		if (Loaded.Name == InModuleName)
		{
			return Loaded.Module;
		}
	}
	return nullptr;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return GetModule(InModuleName) != nullptr;
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	if (IModuleInterface* Loaded = GetModule(InModuleName))
	{
		return Loaded;
	}
	const auto Found = StaticallyLinkedModuleInitializers.find(InModuleName);
	if (Found == StaticallyLinkedModuleInitializers.end() || !Found->second.IsBound())
	{
		UE_LOG(LogModuleManager, Warning,
			   TEXT("ModuleManager: Module '%s' not found - its StaticallyLinkedModuleInitializers function is null."),
			   *InModuleName.ToString());
		return nullptr;
	}
	IModuleInterface* Module = Found->second.Execute();
	if (!Module)
	{
		UE_LOG(LogModuleManager, Warning,
			   TEXT("ModuleManager: Unable to load module '%s' because InitializeModule function failed (returned nullptr.)"),
			   *InModuleName.ToString());
		return nullptr;
	}
	LoadedModules.push_back(FLoadedModule{InModuleName, Module});
	Module->StartupModule();
	return Module;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	while (!LoadedModules.empty())
	{
		const FLoadedModule Loaded = LoadedModules.back();
		LoadedModules.pop_back();
		if (!Loaded.Module->SupportsAutomaticShutdown())
		{
			continue;
		}
		UE_LOG(LogModuleManager, Log, TEXT("Shutting down and abandoning module %s"), *Loaded.Name.ToString());
		Loaded.Module->PreUnloadCallback();
		Loaded.Module->ShutdownModule();
		delete Loaded.Module;
	}
}
