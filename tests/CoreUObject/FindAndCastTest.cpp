/*
 * Checks StaticFindObjectFast and the casts against two packages that hold objects of the same
 * name but of a base and a derived class. With equal names, a result depends on the outer, the
 * class and the flags that are asked for. Each test gets fresh packages and objects from SetUp,
 * and TearDown deletes them, so the names are free again for the next test. Calls that stop the
 * program run as death tests in a child process.
 */
#include "FixtureClass.h"
#include "MessageRegex.h"

#include <gtest/gtest.h>

using testing::ExitedWithCode;

namespace
{
class UFindBase : public UObject
{
	TESTS_FIXTURE_CLASS(UFindBase, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesUFindBase() {}

public:
	UFindBase(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
IMPLEMENT_CLASS(UFindBase, 0x33333333)

class UFindDerived : public UFindBase
{
	TESTS_FIXTURE_CLASS(UFindDerived, UFindBase, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesUFindDerived() {}

public:
	UFindDerived(const FObjectInitializer& ObjectInitializer) : UFindBase(ObjectInitializer) {}
};
// Registered at start-up like its base, so SetUp can create objects of both classes at once.
IMPLEMENT_CLASS(UFindDerived, 0x44444444)

// Two packages, each with an object named "Target": a UFindBase in the first, a transient UFindDerived
// in the second.
class ObjectFindTest : public testing::Test
{
protected:
	void SetUp() override
	{
		PackageA = CreatePackage(nullptr, TEXT("/Temp/TessavarinTestsFindA"));
		PackageB = CreatePackage(nullptr, TEXT("/Temp/TessavarinTestsFindB"));
		InA = NewObject<UFindBase>(PackageA, UFindBase::StaticClass(), FName(TEXT("Target")));
		// The only object with RF_Transient, which the excluded flag case uses to filter it out.
		InB = NewObject<UFindDerived>(PackageB, UFindDerived::StaticClass(), FName(TEXT("Target")), RF_Transient);
	}
	void TearDown() override
	{
		// The objects go before the packages that are their outers, so that no object is left with
		// a deleted outer.
		delete InA;
		delete InB;
		delete PackageA;
		delete PackageB;
	}

	UPackage* PackageA = nullptr;
	UPackage* PackageB = nullptr;
	UFindBase* InA = nullptr;
	UFindDerived* InB = nullptr;
};

// The same fixture under a second name. GoogleTest runs suites whose names end in DeathTest before
// the others, and the alias gives those tests that name without a second class.
typedef ObjectFindTest ObjectFindDeathTest;
} // namespace

TEST_F(ObjectFindTest, MatchesClassOuterNameExactClassAnyPackageAndExcludedFlags)
{
	const FName Target(TEXT("Target"));
	const struct
	{
		const char* Label;
		UClass* Class;
		// Null limits the search to top-level objects such as packages, unless bAnyPackage is set.
		UObject* Outer;
		FName Name;
		// When false, objects of derived classes match too: UFindBase in PackageB finds InB. When
		// true the same search gives null.
		bool bExactClass;
		bool bAnyPackage;
		// An object that has one of these flags is passed over. RF_Transient hides InB, while
		// RF_Standalone, which it lacks, does not.
		EObjectFlags ExclusiveFlags;
		// The any package case asks for UFindDerived because only InB is of that class; with
		// UFindBase both objects named Target would qualify.
		UObject* Expected;
	} Cases[] = {
	    {"class and outer", UFindBase::StaticClass(), PackageA, Target, false, false, RF_NoFlags, InA},
	    {"derived class counts", UFindBase::StaticClass(), PackageB, Target, false, false, RF_NoFlags, InB},
	    {"exact class only", UFindBase::StaticClass(), PackageB, Target, true, false, RF_NoFlags, nullptr},
	    {"exact class matching", UFindDerived::StaticClass(), PackageB, Target, true, false, RF_NoFlags, InB},
	    {"base object is not of the derived class", UFindDerived::StaticClass(), PackageA, Target, false, false,
	     RF_NoFlags, nullptr},
	    {"no outer: top-level objects only", UFindBase::StaticClass(), nullptr, Target, false, false, RF_NoFlags,
	     nullptr},
	    {"any package", UFindDerived::StaticClass(), nullptr, Target, false, true, RF_NoFlags, InB},
	    {"excluded flag", UFindBase::StaticClass(), PackageB, Target, false, false, RF_Transient, nullptr},
	    {"other flag", UFindBase::StaticClass(), PackageB, Target, false, false, RF_Standalone, InB},
	    {"unknown name", UFindBase::StaticClass(), PackageA, FName(TEXT("TessavarinTestsNoSuchObject")), false, false,
	     RF_NoFlags, nullptr},
	    {"package by name", UPackage::StaticClass(), nullptr, FName(TEXT("/Temp/TessavarinTestsFindA")), false, false,
	     RF_NoFlags, PackageA},
	    {"package sought as another class", UFindBase::StaticClass(), nullptr,
	     FName(TEXT("/Temp/TessavarinTestsFindA")), false, false, RF_NoFlags, nullptr},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		EXPECT_EQ(StaticFindObjectFast(Case.Class, Case.Outer, Case.Name, Case.bExactClass, Case.bAnyPackage,
		                               Case.ExclusiveFlags, EInternalObjectFlags::None),
		          Case.Expected);
	}
}

TEST_F(ObjectFindDeathTest, RefusesWhileSavingOrCollectingGarbage)
{
	const std::string Refusal = MessageRegex::FatalLog(
	    MessageRegex::AnyCategory,
	    MessageRegex::Literal(
	        "Illegal call to StaticFindObjectFast() while serializing object data or garbage collecting!"),
	    MessageRegex::Anywhere());
	// Takes the global by reference so that one lambda serves both phases. The flag is set inside
	// the child process, so it stays false in the test process and does not disturb the second
	// check or later tests.
	const auto FindWhile = [this](bool& bPhase)
	{
		bPhase = true;
		StaticFindObjectFast(UFindBase::StaticClass(), PackageA, FName(TEXT("Target")));
	};
	EXPECT_EXIT(FindWhile(GIsSavingPackage), ExitedWithCode(FDebug::FatalExitCode), Refusal);
	EXPECT_EXIT(FindWhile(GIsGarbageCollecting), ExitedWithCode(FDebug::FatalExitCode), Refusal);
}

TEST_F(ObjectFindTest, CastsGiveTheObjectOfTheClassOrNull)
{
	EXPECT_EQ(CastChecked<UPackage>(PackageA), PackageA);
	// InB is a UFindDerived, so a cast to its base class must succeed and give the same object.
	EXPECT_EQ(CastChecked<UFindBase>(InB), InB);
	EXPECT_EQ(Cast<UFindBase>(InB), InB);
	EXPECT_EQ(Cast<UFindDerived>(InA), nullptr);
	// The null is given a type because Cast has to know which pointer type it converts from.
	EXPECT_EQ(Cast<UPackage>(static_cast<UObject*>(nullptr)), nullptr);
}

TEST_F(ObjectFindDeathTest, CheckedCastOfNullOrAnotherClassStopsInLogCasts)
{
	// Unlike Cast, which gives null, the checked cast ends the program. The message names the
	// class without its prefix letter.
	EXPECT_EXIT(CastChecked<UPackage>(nullptr), ExitedWithCode(FDebug::FatalExitCode),
	            MessageRegex::FatalLog("LogCasts", MessageRegex::Literal("Cast of nullptr to Package failed"),
	                                   MessageRegex::Anywhere()));
	// For a real object the message gives its class and its full path, package first, then the
	// object's name after a dot.
	EXPECT_EXIT(CastChecked<UPackage>(InA), ExitedWithCode(FDebug::FatalExitCode),
	            MessageRegex::FatalLog(
	                "LogCasts",
	                MessageRegex::Literal("Cast of FindBase /Temp/TessavarinTestsFindA.Target to Package failed"),
	                MessageRegex::Anywhere()));
}
