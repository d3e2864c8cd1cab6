// The game module as the module manager knows it: the factory registered under "tessavarin", the module
// objects it makes, the values the engine reads from the game's side, and the link anchors.

#include "CoreGlobals.h"
#include "CoreUObject.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Looks the game's factory up in the module manager's map, executes it and examines the modules it
// returns. A snapshot of the engine's counters, taken before and after a group of calls, shows
// whether they touched memory, objects, names, class records or the map. The tests start from what
// start-up left behind, one registered factory and one loaded module, so that state has to survive
// each of them. The registration that replaces the factory therefore runs in the child process of
// a death test.
extern void EmptyLinkFunctionForStaticInitializationtessavarin();
extern void EmptyLinkFunctionForGeneratedCodetessavarin_init();
extern void EmptyLinkFunctionForGeneratedCodeTessavarinCharacterParent();
extern void EmptyLinkFunctionForGeneratedCodeTessavarinMovementComponent();

namespace
{
typedef FModuleManager::FInitializeStaticallyLinkedModule FModuleFactory;

// Returns nullptr when the map has no such entry. FNAME_Find searches without adding a name, so a
// lookup cannot raise the name count that FEngineState records. The result points into the map's
// element and is good only while that entry stays there.
const FModuleFactory* FindGameModuleFactory()
{
	const FModuleManager& Manager = FModuleManager::Get();
	const auto Found = Manager.StaticallyLinkedModuleInitializers.find(FName(TEXT("tessavarin"), FNAME_Find));
	return Found == Manager.StaticallyLinkedModuleInitializers.end() ? nullptr : &Found->second;
}

// What a call that should change nothing could change.
struct FEngineState
{
	// Allocations and frees are running totals, so an allocation that is freed again within the
	// measured calls still shows.
	uint64 Allocations;
	uint64 Frees;
	int32 NumObjects;
	int32 NumNames;
	int32 NumClassObjectsMade;
	size_t NumPendingClassRecords;
	size_t NumPendingConstructions;
	size_t NumPendingRegistrations;
	size_t NumModuleFactories;

	static FEngineState Take()
	{
		// The memory totals are read before the other getters run. An allocation made by one of
		// those during the first snapshot would appear as a difference in the second.
		const FMemoryStats Stats = FMemory::GetStats();
		// The braces fill the fields by position, so this list must keep the order of the
		// declarations above.
		return FEngineState{Stats.Allocations,
		                    Stats.Frees,
		                    GetNumObjects(),
		                    FName::GetNameTableSize(),
		                    CompiledInInspection::NumClassObjectsMade(),
		                    CompiledInInspection::PendingClassRecords().size(),
		                    CompiledInInspection::PendingConstructions().size(),
		                    CompiledInInspection::PendingRegistrations().size(),
		                    FModuleManager::Get().StaticallyLinkedModuleInitializers.size()};
	}
};

void ExpectSameState(const FEngineState& Before, const FEngineState& After)
{
	EXPECT_EQ(After.Allocations, Before.Allocations);
	EXPECT_EQ(After.Frees, Before.Frees);
	EXPECT_EQ(After.NumObjects, Before.NumObjects);
	EXPECT_EQ(After.NumNames, Before.NumNames);
	EXPECT_EQ(After.NumClassObjectsMade, Before.NumClassObjectsMade);
	EXPECT_EQ(After.NumPendingClassRecords, Before.NumPendingClassRecords);
	EXPECT_EQ(After.NumPendingConstructions, Before.NumPendingConstructions);
	EXPECT_EQ(After.NumPendingRegistrations, Before.NumPendingRegistrations);
	EXPECT_EQ(After.NumModuleFactories, Before.NumModuleFactories);
}

// A module of another kind, so that the factory that made an object can be told apart.
class FReplacementModule : public IModuleInterface
{
};

// Registers a second module under "tessavarin" as another registrant would, executes what the map then
// holds and reports on standard error.
[[noreturn]] void RegisterSecondModuleAndReport()
{
	FModuleManager& Manager = FModuleManager::Get();
	const size_t SizeBefore = Manager.StaticallyLinkedModuleInitializers.size();
	// A local static is constructed when control first gets here. At namespace scope it would
	// register before main and replace the game's factory for every test.
	static FStaticallyLinkedModuleRegistrant<FReplacementModule> SecondRegistrant("tessavarin");
	const size_t SizeAfter = Manager.StaticallyLinkedModuleInitializers.size();
	const FModuleFactory* const Factory = FindGameModuleFactory();
	// Without a factory the pointer stays null, the cast below gives null and the report says "no"
	// instead of crashing.
	IModuleInterface* const Made = Factory ? Factory->Execute() : nullptr;
	std::fprintf(stderr, "factories before %zu after %zu; made by the second registrant: %s\n", SizeBefore, SizeAfter,
	             dynamic_cast<FReplacementModule*>(Made) ? "yes" : "no");
	// _Exit runs no destructors or exit handlers and need not flush streams, so the report is
	// flushed first.
	std::fflush(stderr);
	std::_Exit(0);
}
} // namespace

TEST(GameGlobalsTest, ExecutableServesOneGameAndNamesItsEngineFolder)
{
	EXPECT_FALSE(GIsGameAgnosticExecutable);
	ASSERT_NE(GEngineDirFromBinaries, nullptr);
	const FString EngineDir(GEngineDirFromBinaries);
	EXPECT_EQ(EngineDir, TEXT("../../../../Program Files/Epic Games/UE_4.17/Engine/"));
	// The four "../" steps take 12 characters and the folder path with its closing slash 40, which
	// makes 52.
	EXPECT_EQ(EngineDir.Len(), 52);
}

TEST(ModuleFactoryTest, OneFactoryIsRegisteredUnderTheModuleName)
{
	const FModuleFactory* const Factory = FindGameModuleFactory();
	ASSERT_NE(Factory, nullptr);
	EXPECT_TRUE(Factory->IsBound());
	// The module registers nothing else.
	EXPECT_EQ(FModuleManager::Get().StaticallyLinkedModuleInitializers.size(), 1u);
	// The shared main loaded the module through it.
	IModuleInterface* const Loaded = FModuleManager::Get().GetModule(FName(TEXT("tessavarin"), FNAME_Find));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_TRUE(Loaded->IsGameModule());
}

TEST(ModuleFactoryTest, EachCallMakesANewDefaultGameModuleOnTheEngineHeap)
{
	const FModuleFactory* const Factory = FindGameModuleFactory();
	ASSERT_NE(Factory, nullptr);
	IModuleInterface* const Loaded = FModuleManager::Get().GetModule(FName(TEXT("tessavarin"), FNAME_Find));

	IModuleInterface* Made[2] = {nullptr, nullptr};
	uint64 AllocationsPerCall[2] = {0, 0};
	// Both modules are made before either is deleted; otherwise the allocator could hand out the
	// same address twice and the check for distinct objects would mean nothing.
	for (int32 Call = 0; Call < 2; ++Call)
	{
		const uint64 Before = FMemory::GetStats().Allocations;
		Made[Call] = Factory->Execute();
		AllocationsPerCall[Call] = FMemory::GetStats().Allocations - Before;
	}
	ASSERT_NE(Made[0], nullptr);
	ASSERT_NE(Made[1], nullptr);
	EXPECT_NE(Made[0], Made[1]);
	EXPECT_NE(Made[0], Loaded);
	EXPECT_NE(Made[1], Loaded);

	for (int32 Call = 0; Call < 2; ++Call)
	{
		SCOPED_TRACE(testing::Message() << "module of call " << Call + 1);
		IModuleInterface* const Module = Made[Call];
		EXPECT_EQ(AllocationsPerCall[Call], 1u);
		EXPECT_NE(dynamic_cast<FDefaultGameModuleImpl*>(Module), nullptr);
		EXPECT_TRUE(Module->SupportsDynamicReloading());
		EXPECT_TRUE(Module->SupportsAutomaticShutdown());
		EXPECT_TRUE(Module->IsGameModule());

		// The callbacks run on a module that is not the loaded one, so shutting it down leaves the
		// game's module running.
		const FEngineState BeforeCallbacks = FEngineState::Take();
		Module->StartupModule();
		Module->PostLoadCallback();
		Module->PreUnloadCallback();
		Module->ShutdownModule();
		ExpectSameState(BeforeCallbacks, FEngineState::Take());

		// The caller owns the object; deleting it hands its memory back to the engine allocator.
		const FMemoryStats BeforeDelete = FMemory::GetStats();
		// The address is kept because the pointer may not be used after the delete. It equals the
		// freed block only if the interface lies at the start of the object.
		const void* const Address = Module;
		delete Module;
		const FMemoryStats AfterDelete = FMemory::GetStats();
		EXPECT_EQ(AfterDelete.Frees, BeforeDelete.Frees + 1);
		EXPECT_EQ(AfterDelete.LastFreed, Address);
	}
}

TEST(ModuleFactoryDeathTest, SecondRegistrationUnderTheNameReplacesTheFirst)
{
	// The report is matched on the child's standard error. Two entries side by side would give
	// "after 2", and a surviving first factory would give "no".
	EXPECT_EXIT(RegisterSecondModuleAndReport(), testing::ExitedWithCode(0),
	            "factories before 1 after 1; made by the second registrant: yes");
}

TEST(LinkAnchorTest, CallsChangeNothing)
{
	const FEngineState Before = FEngineState::Take();
	// The totals cover all 1000 rounds, so work done in just one of them, such as a first call, is
	// seen too.
	for (int32 Call = 0; Call < 1000; ++Call)
	{
		EmptyLinkFunctionForStaticInitializationtessavarin();
		EmptyLinkFunctionForGeneratedCodetessavarin_init();
		EmptyLinkFunctionForGeneratedCodeTessavarinCharacterParent();
		EmptyLinkFunctionForGeneratedCodeTessavarinMovementComponent();
	}
	ExpectSameState(Before, FEngineState::Take());
}
