/*
 * Checks how FModuleManager registers, loads and shuts down modules, and how the delegates that
 * serve as module factories behave. Fixture factories make modules that write each callback into
 * one shared trace, which the tests compare as text. The manager is a single object that keeps its
 * entries from test to test, so each test registers names of its own. Cases that log warnings or
 * shut modules down run in child processes, where their output can be matched.
 */
#include "CoreMinimal.h"
#include "MessageRegex.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using testing::ExitedWithCode;

namespace
{
// What the fixture modules have been asked to do, in order.
std::string& ModuleTrace()
{
	// One string for all fixture modules, so that the order of calls across several modules can be
	// seen. Tests clear it just before the step they examine.
	static std::string Trace;
	return Trace;
}

// Writes "<tag>:<event> " for each callback, with a space after every entry; the expected texts
// therefore end in a space.
class FTracedModule : public IModuleInterface
{
public:
	FTracedModule(std::string InTag, bool bInAutomaticShutdown)
	    : Tag(std::move(InTag)), bAutomaticShutdown(bInAutomaticShutdown)
	{
	}
	// Deletion is traced too, which shows when the manager destroys a module that it holds.
	~FTracedModule() override { ModuleTrace() += Tag + ":delete "; }
	void StartupModule() override { ModuleTrace() += Tag + ":startup "; }
	void PreUnloadCallback() override { ModuleTrace() += Tag + ":preunload "; }
	void ShutdownModule() override { ModuleTrace() += Tag + ":shutdown "; }
	// The answer false keeps a module out of the callbacks that UnloadModulesAtShutdown() makes.
	bool SupportsAutomaticShutdown() override { return bAutomaticShutdown; }

private:
	std::string Tag;
	bool bAutomaticShutdown;
};

// The object that the fixture factories are bound to, as a registrant is for a real module.
struct FFixtureFactories
{
	// The counters tell which factory ran and how often, which the returned module alone would not
	// show.
	int32 NumFirstCalls = 0;
	int32 NumSecondCalls = 0;

	IModuleInterface* MakeFirst()
	{
		++NumFirstCalls;
		// The caller receives ownership: the manager when it loads a module, or a unique_ptr when
		// a test executes the delegate itself.
		return new FTracedModule("first", true);
	}
	IModuleInterface* MakeSecond()
	{
		++NumSecondCalls;
		return new FTracedModule("second", true);
	}
	IModuleInterface* MakeManual() { return new FTracedModule("manual", false); }
	// A factory that runs but yields no module, unlike a factory that is not bound at all.
	IModuleInterface* MakeNothing() { return nullptr; }
};

typedef FModuleManager::FInitializeStaticallyLinkedModule FFactory;

// A raw delegate stores the plain address of Factories and does not keep it alive, so the object
// must still exist whenever the factory runs.
FFactory Bind(FFixtureFactories& Factories, IModuleInterface* (FFixtureFactories::*Method)())
{
	return FFactory::CreateRaw(&Factories, Method);
}

// Loads a name and reports the result on standard error, then leaves.
[[noreturn]] void LoadAndReport(const TCHAR* Name)
{
	// Any warning from the load is written before the result line, and the expected patterns rely
	// on that order.
	IModuleInterface* const Module = FModuleManager::Get().LoadModule(FName(Name));
	std::fprintf(stderr, "result=%s loaded=%d\n", Module ? "module" : "null",
	             int(FModuleManager::Get().IsModuleLoaded(FName(Name))));
	// Leaves without running static destructors, so nothing follows the result line and the
	// patterns can end there.
	std::_Exit(0);
}
} // namespace

TEST(ModuleManagerTest, IsOneManagerMadeOnFirstUse)
{
	EXPECT_EQ(&FModuleManager::Get(), &FModuleManager::Get());
}

TEST(ModuleManagerTest, SecondAddOfANameReplacesItsFactory)
{
	FFixtureFactories Factories;
	FModuleManager& Manager = FModuleManager::Get();
	const FName Name(TEXT("TessavarinTestsReplaced"));
	// The map may already hold other modules, so the test counts from its present size. Two
	// registrations of one name must add one entry, not two.
	const size_t NumBefore = Manager.StaticallyLinkedModuleInitializers.size();

	Manager.RegisterStaticallyLinkedModule(Name, Bind(Factories, &FFixtureFactories::MakeFirst));
	Manager.RegisterStaticallyLinkedModule(Name, Bind(Factories, &FFixtureFactories::MakeSecond));
	EXPECT_EQ(Manager.StaticallyLinkedModuleInitializers.size(), NumBefore + 1);
	EXPECT_EQ(Manager.StaticallyLinkedModuleInitializers.count(Name), 1u);

	// Loading shows which factory was kept: the first has run 0 times and the second once.
	ASSERT_NE(Manager.LoadModule(Name), nullptr);
	EXPECT_EQ(Factories.NumFirstCalls, 0);
	EXPECT_EQ(Factories.NumSecondCalls, 1);
}

TEST(ModuleManagerTest, LoadRunsTheFactoryOnceHoldsTheModuleAndStartsItUp)
{
	FFixtureFactories Factories;
	FModuleManager& Manager = FModuleManager::Get();
	const FName Name(TEXT("TessavarinTestsLoaded"));
	Manager.RegisterStaticallyLinkedModule(Name, Bind(Factories, &FFixtureFactories::MakeFirst));
	// Registration alone neither loads the module nor calls its factory.
	EXPECT_FALSE(Manager.IsModuleLoaded(Name));
	EXPECT_EQ(Factories.NumFirstCalls, 0);

	// Drops entries that earlier tests may have left, so the comparison below sees this load
	// alone.
	ModuleTrace().clear();
	IModuleInterface* const Module = Manager.LoadModule(Name);
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(Factories.NumFirstCalls, 1);
	EXPECT_EQ(ModuleTrace(), "first:startup ");
	EXPECT_TRUE(Manager.IsModuleLoaded(Name));
	EXPECT_EQ(Manager.GetModule(Name), Module);

	// A loaded module is handed out again as it is.
	EXPECT_EQ(Manager.LoadModule(Name), Module);
	EXPECT_EQ(Factories.NumFirstCalls, 1);
	// An unchanged trace means that the second load did not start the module up again.
	EXPECT_EQ(ModuleTrace(), "first:startup ");
}

TEST(ModuleManagerDeathTest, UnknownNameOrUnboundFactoryIsNotFound)
{
	EXPECT_EXIT(LoadAndReport(TEXT("TessavarinTestsNowhere")), ExitedWithCode(0),
	            "(^|\n)LogModuleManager: Warning: " +
	                MessageRegex::Literal("ModuleManager: Module 'TessavarinTestsNowhere' not found - its "
	                                      "StaticallyLinkedModuleInitializers function is null.") +
	                "\nresult=null loaded=0\n$");

	// The name is known here but its factory is empty. The manager reports this with the same
	// warning as an unknown name.
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName(TEXT("TessavarinTestsUnbound")), FFactory());
	EXPECT_EXIT(LoadAndReport(TEXT("TessavarinTestsUnbound")), ExitedWithCode(0),
	            "(^|\n)LogModuleManager: Warning: " +
	                MessageRegex::Literal("ModuleManager: Module 'TessavarinTestsUnbound' not found - its "
	                                      "StaticallyLinkedModuleInitializers function is null.") +
	                "\nresult=null loaded=0\n$");
}

TEST(ModuleManagerDeathTest, FactoryWithoutAnObjectFailsToLoad)
{
	static FFixtureFactories Factories;
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName(TEXT("TessavarinTestsEmpty")),
	                                                     Bind(Factories, &FFixtureFactories::MakeNothing));
	// The factory runs and returns null, which gives a different warning from a missing factory,
	// and the name does not count as loaded afterwards.
	EXPECT_EXIT(LoadAndReport(TEXT("TessavarinTestsEmpty")), ExitedWithCode(0),
	            "(^|\n)LogModuleManager: Warning: " +
	                MessageRegex::Literal("ModuleManager: Unable to load module 'TessavarinTestsEmpty' because "
	                                      "InitializeModule function failed (returned nullptr.)") +
	                "\nresult=null loaded=0\n$");
}

// In a child process, since the shut-down also ends the game module that the suite's start-up loaded.
TEST(ModuleManagerDeathTest, ShutdownEndsModulesLastLoadedFirstSkippingManualOnes)
{
	const auto LoadThreeAndShutDown = []
	{
		static FFixtureFactories Factories;
		FModuleManager& Manager = FModuleManager::Get();
		const FName First(TEXT("TessavarinTestsShutFirst"));
		const FName Manual(TEXT("TessavarinTestsShutManual"));
		const FName Second(TEXT("TessavarinTestsShutSecond"));
		Manager.RegisterStaticallyLinkedModule(First, Bind(Factories, &FFixtureFactories::MakeFirst));
		Manager.RegisterStaticallyLinkedModule(Manual, Bind(Factories, &FFixtureFactories::MakeManual));
		Manager.RegisterStaticallyLinkedModule(Second, Bind(Factories, &FFixtureFactories::MakeSecond));
		Manager.LoadModule(First);
		Manager.LoadModule(Manual);
		Manager.LoadModule(Second);
		// Removes the three startup entries, so the trace holds only what the shut-down does.
		ModuleTrace().clear();
		// The load order is first, manual, second. The shut-down goes backwards: second gets
		// preunload, shutdown and delete, manual is passed over, then first gets the same three
		// steps.
		Manager.UnloadModulesAtShutdown();
		// The manual module leaves no entry, not even for deletion, yet it is no longer reported
		// as loaded: all three digits are 0.
		std::fprintf(stderr, "trace=[%s] loaded=%d%d%d\n", ModuleTrace().c_str(), int(Manager.IsModuleLoaded(First)),
		             int(Manager.IsModuleLoaded(Manual)), int(Manager.IsModuleLoaded(Second)));
		std::_Exit(0);
	};
	EXPECT_EXIT(LoadThreeAndShutDown(), ExitedWithCode(0),
	            "(^|\n)trace=\\[second:preunload second:shutdown second:delete first:preunload first:shutdown "
	            "first:delete \\] loaded=000\n$");
}

TEST(DefaultModuleTest, GameModuleDiffersFromTheDefaultOnlyInIsGameModule)
{
	const struct
	{
		const char* Label;
		// The unique_ptr makes a row impossible to copy, so the loop below has to take each one by
		// reference.
		std::unique_ptr<IModuleInterface> Module;
		bool bIsGameModule;
	} Cases[] = {
	    {"FDefaultModuleImpl", std::make_unique<FDefaultModuleImpl>(), false},
	    {"FDefaultGameModuleImpl", std::make_unique<FDefaultGameModuleImpl>(), true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		EXPECT_TRUE(Case.Module->SupportsDynamicReloading());
		EXPECT_TRUE(Case.Module->SupportsAutomaticShutdown());
		EXPECT_EQ(Case.Module->IsGameModule(), Case.bIsGameModule);
	}
}

TEST(DelegateTest, RawDelegateRunsTheBoundMethodOnItsObjectAndCopiesStayBound)
{
	FFixtureFactories Factories;
	const FFactory Delegate = Bind(Factories, &FFixtureFactories::MakeSecond);
	const FFactory Copy = Delegate;
	EXPECT_TRUE(Delegate.IsBound());
	EXPECT_FALSE(FFactory().IsBound());

	// Nothing else owns the modules made here, so the unique_ptrs delete them. Both are alive at
	// the comparison below, so their addresses must differ if each call made its own module.
	const std::unique_ptr<IModuleInterface> FromDelegate(Delegate.Execute());
	const std::unique_ptr<IModuleInterface> FromCopy(Copy.Execute());
	EXPECT_NE(FromDelegate, nullptr);
	EXPECT_NE(FromDelegate, FromCopy);
	EXPECT_EQ(Factories.NumSecondCalls, 2);
}

TEST(DelegateDeathTest, RawBindingNeedsAnObjectAndAMethod)
{
	// The assertion sits in the engine's delegate code, so any path and line will do, but the
	// expression must match exactly. It carries no message.
	const std::string Failure = MessageRegex::AssertionFailure(
	    MessageRegex::Literal("InUserObject != nullptr && MethodPtr != nullptr"), MessageRegex::Anywhere(), "");
	FFixtureFactories Factories;
	// The cast gives the null a type, from which CreateRaw can deduce the class. This call lacks
	// the object and the next one lacks the method, so each half of the condition fails once.
	EXPECT_EXIT(FFactory::CreateRaw(static_cast<FFixtureFactories*>(nullptr), &FFixtureFactories::MakeFirst),
	            ExitedWithCode(FDebug::FatalExitCode), Failure);
	EXPECT_EXIT(FFactory::CreateRaw(&Factories, static_cast<IModuleInterface* (FFixtureFactories::*)()>(nullptr)),
	            ExitedWithCode(FDebug::FatalExitCode), Failure);
}
