// FModuleManager: the engine's registry of modules. Statically linked modules register a factory under
// their name during static initialization; loading a module runs its factory and its start-up.
#pragma once

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "HAL/EngineMemory.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <map>
#include <vector>

class CORE_API FModuleManager
{
public:
	typedef TBaseDelegate<IModuleInterface*> FInitializeStaticallyLinkedModule;

	// The one manager, made on first use (also during static initialization).
	static FModuleManager& Get();

	// Adds the factory under the name; a name that is present already gets the new factory.
	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate);

	// Returns the loaded module, creating it through its factory and starting it up on the first call;
	// null, with a logged reason, when there is no factory or the factory made no object.
	IModuleInterface* LoadModule(const FName InModuleName);
	IModuleInterface* GetModule(const FName InModuleName) const;
	bool IsModuleLoaded(const FName InModuleName) const;

	// Shuts down, last loaded first, every module that supports automatic shut-down: its pre-unload
	// callback, its shut-down, then its deletion. The engine calls this when it exits.
	void UnloadModulesAtShutdown();

	// Factories by module name, one per name.
	std::map<FName, FInitializeStaticallyLinkedModule> StaticallyLinkedModuleInitializers;

private:
	FModuleManager() = default;

	struct FLoadedModule
	{
		FName Name;
		IModuleInterface* Module;
	};
	std::vector<FLoadedModule> LoadedModules;
};

// Registers ModuleClass under a name when constructed; a static object of it stands for a statically
// linked module. It has no fields and a trivial destructor, so nothing is registered for exit.
template <class ModuleClass> class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
	{
		FModuleManager::FInitializeStaticallyLinkedModule InitializerDelegate =
			FModuleManager::FInitializeStaticallyLinkedModule::CreateRaw(
				this, &FStaticallyLinkedModuleRegistrant<ModuleClass>::InitializeModule);
		const FName ModuleName(InModuleName, FNAME_Add);
		FModuleManager& Manager = FModuleManager::Get();
		Manager.RegisterStaticallyLinkedModule(ModuleName, InitializerDelegate);
	}

	// Makes a new module object on the engine's heap; the caller owns it.
	IModuleInterface* InitializeModule() { return new ModuleClass(); }
};

// One statically linked module: its registrant and the link anchor that keeps its unit in the program.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName); \
	void EmptyLinkFunctionForStaticInitialization##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

#ifndef UE_ENGINE_DIRECTORY_TEXT
#ifdef UE_ENGINE_DIRECTORY
#define UE_ENGINE_DIRECTORY_TEXT TEXT(UE_ENGINE_DIRECTORY)
#else
#define UE_ENGINE_DIRECTORY_TEXT nullptr
#endif
#endif

// The game's primary module: the game name and the two values the engine reads beside it, the global
// allocation operators of the executable, and the module's registration. UE_ENGINE_DIRECTORY is given
// to the module's build as a definition: the engine's folder seen from the game's binaries folder.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	TCHAR GGameName[64] = TEXT(GameName); \
	bool GIsGameAgnosticExecutable = false; \
	const TCHAR* GEngineDirFromBinaries = UE_ENGINE_DIRECTORY_TEXT; \
	REPLACEMENT_OPERATOR_NEW_AND_DELETE \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)
