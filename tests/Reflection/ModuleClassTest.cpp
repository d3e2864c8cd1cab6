// The class objects of the module's two classes and their class constructions, after start-up: what the
// class-object factory received, the hooks, the one class object behind every accessor, and the
// constructions that ran once.

#include "CoreUObject.h"
#include "TessavarinCharacterParent.h"
#include "TessavarinMovementComponent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Runs one set of checks over both of the module's classes, driven by a table whose rows hold a
// class's accessors, its compile-time constants and the values expected of its class object.
// Start-up has already built the class objects, so the tests mostly read what it left, and work
// counters taken around a call show that calling again does nothing. The check that has to spoil a
// class object first runs in a death test's child process, which keeps the shared object intact
// for the other tests.
UClass* Z_Construct_UClass_ATessavarinCharacterParent();
UClass* Z_Construct_UClass_ATessavarinCharacterParent_NoRegister();
UClass* Z_Construct_UClass_UTessavarinMovementComponent();
UClass* Z_Construct_UClass_UTessavarinMovementComponent_NoRegister();
UPackage* Z_Construct_UPackage__Script_tessavarin();

namespace
{
// One of the module's classes, with the values that its class object must have been given.
struct FModuleClassCase
{
	const char* Label;
	UClass* (*StaticClass)();
	UClass* (*NoRegister)();
	UClass* (*Construct)();
	UClass* (*ParentStaticClass)();
	const TCHAR* (*StaticPackage)();
	EClassCastFlags (*StaticClassCastFlags)();
	// dynamic_cast needs its target type at compile time, so each row carries its own instance of
	// IsOf.
	bool (*IsOfTheClass)(UObject* Object);
	SIZE_T Size;
	SIZE_T ParentSize;
	// These two come from the constants of the class and its parent. ExpectedFactoryFlags is
	// written out by hand, so a change in either constant is noticed.
	uint32 FactoryFlags;
	uint32 ParentFactoryFlags;
	UClass::ClassAddReferencedObjectsType AddReferencedObjects;
	// Expected values.
	const TCHAR* Name;
	uint32 ExpectedFactoryFlags;
	const TCHAR* ConfigName;
	// Bits that must be set in ClassFlags after construction. The test masks with them, so further
	// bits do not make it fail.
	uint32 ConstructionMask;
};

template <class T> bool IsOf(UObject* Object)
{
	return dynamic_cast<T*>(Object) != nullptr;
}

// The rows hold only addresses and constants. Filling the table before main therefore calls no
// accessor and creates no class object.
const FModuleClassCase ModuleClassCases[] = {
    {"Character", &ATessavarinCharacterParent::StaticClass, &Z_Construct_UClass_ATessavarinCharacterParent_NoRegister,
     &Z_Construct_UClass_ATessavarinCharacterParent, &ACharacter::StaticClass,
     &ATessavarinCharacterParent::StaticPackage, &ATessavarinCharacterParent::StaticClassCastFlags,
     &IsOf<ATessavarinCharacterParent>, sizeof(ATessavarinCharacterParent), sizeof(ACharacter),
     ATessavarinCharacterParent::StaticClassFlags, ACharacter::StaticClassFlags, &AActor::AddReferencedObjects,
     TEXT("TessavarinCharacterParent"), 0x10000000u, TEXT("Game"), 0x20900080u},
    {"Movement", &UTessavarinMovementComponent::StaticClass,
     &Z_Construct_UClass_UTessavarinMovementComponent_NoRegister, &Z_Construct_UClass_UTessavarinMovementComponent,
     &UCharacterMovementComponent::StaticClass, &UTessavarinMovementComponent::StaticPackage,
     &UTessavarinMovementComponent::StaticClassCastFlags, &IsOf<UTessavarinMovementComponent>,
     sizeof(UTessavarinMovementComponent), sizeof(UCharacterMovementComponent),
     UTessavarinMovementComponent::StaticClassFlags, UCharacterMovementComponent::StaticClassFlags,
     &UObject::AddReferencedObjects, TEXT("TessavarinMovementComponent"), 0x10000004u, TEXT("Engine"), 0x20b00084u},
};

const TCHAR* const ScriptPackageName = TEXT("/Script/tessavarin");

// What a call that should change nothing could change.
struct FWorkDone
{
	// A running total, so memory that is allocated and freed again between two snapshots still
	// counts as work.
	uint64 Allocations;
	int32 NumObjects;
	int32 NumNames;
	int32 NumClassObjectsMade;

	static FWorkDone Take()
	{
		return FWorkDone{FMemory::GetStats().Allocations, GetNumObjects(), FName::GetNameTableSize(),
		                 CompiledInInspection::NumClassObjectsMade()};
	}
	bool operator==(const FWorkDone& Other) const
	{
		return Allocations == Other.Allocations && NumObjects == Other.NumObjects && NumNames == Other.NumNames &&
		       NumClassObjectsMade == Other.NumClassObjectsMade;
	}
};

// googletest prints both snapshots with this when they differ. It has to stand in the namespace of
// FWorkDone to be found.
std::ostream& operator<<(std::ostream& Stream, const FWorkDone& Work)
{
	return Stream << "allocations " << Work.Allocations << ", objects " << Work.NumObjects << ", names "
	              << Work.NumNames << ", class objects made " << Work.NumClassObjectsMade;
}

// The fixture adds nothing of its own. The alias below gives a second suite name ending in
// DeathTest, and googletest runs such suites before the others.
class ModuleClassTest : public testing::TestWithParam<FModuleClassCase>
{
};
using ModuleClassDeathTest = ModuleClassTest;

// The label becomes the end of the test's name, so it must be unique in the table and consist of
// letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<FModuleClassCase>& Info)
{
	return Info.param.Label;
}

// Without this overload googletest would print the row as raw bytes.
void PrintTo(const FModuleClassCase& Case, std::ostream* Stream)
{
	*Stream << Case.Label;
}

// Alters everything that a construction's first call writes, runs the construction again and reports
// on standard error what it left.
[[noreturn]] void AlterClassObjectConstructAgainAndReport(const FModuleClassCase& Case)
{
	UClass* const Class = Case.StaticClass();
	// Each new value differs from what start-up left, for example a link count of 0 instead of 1,
	// so a construction that wrote any of the four again would show in the report.
	Class->ClassFlags = CLASS_Native;
	Class->ClassConfigName = FName(TEXT("Altered"));
	Class->CppTypeInfo = nullptr;
	Class->LinkCount = 0;
	UClass* const Returned = Case.Construct();
	// The temporary strings behind c_str() live until the end of this full expression, so they
	// outlast the call that prints them.
	std::fprintf(stderr, "same=%s flags=0x%08x config=%s typeinfo=%s links=%d\n", Returned == Class ? "yes" : "no",
	             unsigned(Class->ClassFlags), Class->GetConfigName().ToString().ToUtf8().c_str(),
	             Class->GetCppTypeInfo() ? "set" : "null", int(Class->LinkCount));
	std::fflush(stderr);
	std::_Exit(0);
}
} // namespace

TEST_P(ModuleClassTest, HandsTheFactoryItsParentsSizeFlagsConfigAndReferences)
{
	const FModuleClassCase& Case = GetParam();
	UClass* const Class = Case.StaticClass();
	UClass* const Parent = Case.ParentStaticClass();

	// Equal sizes mean that the class adds no data that would enlarge its parent.
	EXPECT_EQ(Case.Size, Case.ParentSize);
	EXPECT_EQ(Class->GetPropertiesSize(), int32(Case.Size));

	EXPECT_EQ(Case.FactoryFlags, Case.ExpectedFactoryFlags);
	EXPECT_EQ(Case.ParentFactoryFlags, Case.ExpectedFactoryFlags);
	// CLASS_Native is not among the row's flags but is expected on the class object besides them.
	EXPECT_TRUE(Class->HasAllClassFlags(EClassFlags(Case.ExpectedFactoryFlags) | CLASS_Native));
	EXPECT_EQ(Case.StaticClassCastFlags(), CASTCLASS_None);

	// The stored text and the name made from it are checked separately. Wrapping the text in an
	// FString compares characters, not addresses.
	EXPECT_EQ(FString(Class->ClassConfigNameText), Case.ConfigName);
	EXPECT_EQ(Class->GetConfigName(), FName(Case.ConfigName));
	EXPECT_EQ(Class->GetConfigName(), Parent->GetConfigName());

	// Sharing the parent's function means that the class reports no references of its own to the
	// garbage collector.
	EXPECT_EQ(Class->ClassAddReferencedObjects, Case.AddReferencedObjects);
	EXPECT_EQ(Class->ClassAddReferencedObjects, Parent->ClassAddReferencedObjects);
}

TEST_P(ModuleClassTest, IsNamedWithoutPrefixInTheScriptPackageBelowItsParent)
{
	const FModuleClassCase& Case = GetParam();
	UClass* const Class = Case.StaticClass();
	UPackage* const Package = FindPackage(nullptr, ScriptPackageName);
	ASSERT_NE(Package, nullptr);

	const FString PackageText(Case.StaticPackage());
	EXPECT_EQ(PackageText, ScriptPackageName);
	// "/Script/" has 8 characters and "tessavarin" 10, together 18.
	EXPECT_EQ(PackageText.Len(), 18);

	EXPECT_EQ(Class->GetName(), Case.Name);
	EXPECT_EQ(Class->GetOuter(), Package);
	EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
	EXPECT_EQ(Class->GetPathName(), FString(ScriptPackageName) + TEXT(".") + Case.Name);
	// The lookup shows that the class object can really be found under its package and name,
	// beyond merely storing the two. FNAME_Find keeps it from adding a name.
	EXPECT_EQ(StaticFindObjectFast(UClass::StaticClass(), Package, FName(Case.Name, FNAME_Find)), Class);

	EXPECT_EQ(Class->GetSuperClass(), Case.ParentStaticClass());
	EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
}

TEST_P(ModuleClassTest, EveryAccessorGivesTheOneClassObjectWithoutWork)
{
	const FModuleClassCase& Case = GetParam();
	UClass* const Class = Case.StaticClass();

	const FWorkDone Before = FWorkDone::Take();
	// A plain array, so keeping the results allocates nothing between the snapshots. Three rounds
	// of three calls fill it: round 2 writes slots 6, 7 and 8.
	UClass* Returned[9];
	for (int32 Round = 0; Round < 3; ++Round)
	{
		Returned[3 * Round] = Case.StaticClass();
		Returned[3 * Round + 1] = Case.NoRegister();
		Returned[3 * Round + 2] = Case.Construct();
	}
	// Taken before the checks, so that nothing they do is counted.
	const FWorkDone After = FWorkDone::Take();

	for (UClass* Each : Returned)
	{
		EXPECT_EQ(Each, Class);
	}
	EXPECT_EQ(After, Before);
}

TEST_P(ModuleClassTest, ConstructorHookBuildsTheClassAndIgnoresANullObject)
{
	const FModuleClassCase& Case = GetParam();
	UClass* const Class = Case.StaticClass();
	UObject* const Outer = GetTransientPackage();
	// Creating this name may add it to the name table, so it has to happen before the first
	// snapshot.
	const FName Name(TEXT("BuiltByTheHook"));

	const FObjectInitializer NoObject(nullptr, Class, Outer, Name, RF_NoFlags);
	const FWorkDone BeforeNull = FWorkDone::Take();
	Class->ClassConstructor(NoObject);
	EXPECT_EQ(FWorkDone::Take(), BeforeNull);

	// The hook constructs in place and does not allocate the object itself, so the test supplies a
	// zeroed block of the size that the class object reports.
	void* const Memory = FMemory::Malloc(SIZE_T(Class->GetPropertiesSize()));
	ASSERT_NE(Memory, nullptr);
	FMemory::Memzero(Memory, SIZE_T(Class->GetPropertiesSize()));
	// This only names the address. There is no object to use until the hook has run, and the cast
	// relies on UObject lying at the start of the block.
	UObject* const Object = static_cast<UObject*>(Memory);
	// The initializer is a temporary that is destroyed at the end of this statement. Its
	// destructor completes the object's initialisation, so the checks below see a finished object.
	Class->ClassConstructor(FObjectInitializer(Object, Class, Outer, Name, RF_NoFlags));
	EXPECT_TRUE(Case.IsOfTheClass(Object));
	EXPECT_EQ(Object->GetClass(), Class);
	EXPECT_EQ(Object->GetFName(), Name);
	EXPECT_EQ(Object->GetOuter(), Outer);
	delete Object;
}

TEST_P(ModuleClassTest, VTableHelperHookBuildsNothing)
{
	UClass* const Class = GetParam().StaticClass();
	ASSERT_NE(Class->ClassVTableHelperCtorCaller, nullptr);
	FVTableHelper Helper;
	const FWorkDone Before = FWorkDone::Take();
	// The hook is set, yet it must return null and leave all four counters as they were.
	UObject* const Built = Class->ClassVTableHelperCtorCaller(Helper);
	EXPECT_EQ(Built, nullptr);
	EXPECT_EQ(FWorkDone::Take(), Before);
}

TEST_P(ModuleClassTest, StartUpConstructedItOnceAfterItsParent)
{
	const FModuleClassCase& Case = GetParam();
	UClass* const Class = Case.StaticClass();

	// Only the bits of the mask are compared; flags outside it are covered by the checks that
	// follow.
	EXPECT_EQ(Class->ClassFlags & EClassFlags(Case.ConstructionMask), EClassFlags(Case.ConstructionMask));
	EXPECT_TRUE(Class->HasAllClassFlags(EClassFlags(Case.ExpectedFactoryFlags) | CLASS_Native));
	// The flags that the class took from its parent when it was registered are still there.
	EXPECT_TRUE(Class->HasAllClassFlags(Case.ParentStaticClass()->ClassFlags & CLASS_Inherit));
	EXPECT_TRUE(Case.ParentStaticClass()->HasAnyClassFlags(CLASS_Constructed));
	EXPECT_EQ(Class->LinkCount, 1);

	const ICppClassTypeInfo* const TypeInfo = Class->GetCppTypeInfo();
	ASSERT_NE(TypeInfo, nullptr);
	EXPECT_FALSE(TypeInfo->IsAbstract());
}

TEST_P(ModuleClassTest, RepeatedConstructionChangesNothing)
{
	const FModuleClassCase& Case = GetParam();
	UClass* const Class = Case.StaticClass();
	UPackage* const Package = FindPackage(nullptr, ScriptPackageName);
	ASSERT_NE(Package, nullptr);

	// The values are copied out because Construct returns the same object; reading them afterwards
	// would compare the object with itself.
	const EClassFlags Flags = Class->ClassFlags;
	const FName ConfigName = Class->GetConfigName();
	const ICppClassTypeInfo* const TypeInfo = Class->GetCppTypeInfo();
	const int32 LinkCount = Class->LinkCount;
	// The package is checked as well, since constructing a class also involves the package it lies
	// in.
	const uint32 PackageFlags = Package->GetPackageFlags();
	const FGuid PackageGuid = Package->GetGuid();
	const FWorkDone Before = FWorkDone::Take();
	UClass* const Returned = Case.Construct();
	const FWorkDone After = FWorkDone::Take();

	EXPECT_EQ(Returned, Class);
	EXPECT_EQ(After, Before);
	EXPECT_EQ(Class->ClassFlags, Flags);
	EXPECT_EQ(Class->GetConfigName(), ConfigName);
	EXPECT_EQ(Class->GetCppTypeInfo(), TypeInfo);
	EXPECT_EQ(Class->LinkCount, LinkCount);
	EXPECT_EQ(Package->GetPackageFlags(), PackageFlags);
	EXPECT_EQ(Package->GetGuid(), PackageGuid);
}

TEST_P(ModuleClassDeathTest, RepeatedConstructionLeavesAnAlteredClassObjectAsItIs)
{
	// 0x00000080 is CLASS_Native alone, as set before the call, so the second construction added
	// no flag back. The other fields likewise show the altered values.
	EXPECT_EXIT(AlterClassObjectConstructAgainAndReport(GetParam()), testing::ExitedWithCode(0),
	            "same=yes flags=0x00000080 config=Altered typeinfo=null links=0");
}

TEST_P(ModuleClassTest, DefaultObjectLiesInTheScriptPackage)
{
	const FModuleClassCase& Case = GetParam();
	UClass* const Class = Case.StaticClass();
	UPackage* const Package = FindPackage(nullptr, ScriptPackageName);
	ASSERT_NE(Package, nullptr);
	const FString DefaultName = FString(TEXT("Default__")) + Case.Name;

	// This getter does not create a missing default object, so null here would mean that start-up
	// had not made one.
	UObject* const Default = Class->GetDefaultObjectIfExists();
	ASSERT_NE(Default, nullptr);
	EXPECT_EQ(Default->GetName(), DefaultName);
	EXPECT_EQ(Default->GetOuter(), Package);
	EXPECT_EQ(Default->GetClass(), Class);
	EXPECT_TRUE(Case.IsOfTheClass(Default));
	EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	// The final true asks for an exact class match, so an object of a derived class would not be
	// accepted.
	EXPECT_EQ(StaticFindObjectFast(Class, Package, FName(*DefaultName, FNAME_Find), true), Default);
}

// The alias counts as a suite of its own and needs its own instantiation. Each test runs once per
// row, with names ending in /Character and /Movement.
INSTANTIATE_TEST_SUITE_P(ModuleClasses, ModuleClassTest, testing::ValuesIn(ModuleClassCases), CaseName);
INSTANTIATE_TEST_SUITE_P(ModuleClasses, ModuleClassDeathTest, testing::ValuesIn(ModuleClassCases), CaseName);
