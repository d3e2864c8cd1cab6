// Start-up processing of compiled-in classes, from the state that static initialization leaves. Every
// test that runs the processing does so in a child process, which reports what it saw on standard error.
#include "FixtureClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace CompiledInInspection;
using testing::ExitedWithCode;

namespace
{
// A package apart from the TESTS_PACKAGE of the shared fixture header, so that IndexOfNote can
// pick out these classes' notes by package name. The expected texts below spell the name out again
// and must change with it.
#define FRESH_PACKAGE TEXT("/Script/TessavarinTestsFresh")

// What start-up did to the fixture classes, in order.
std::string GTrace;

// A class object can exist before it is registered, so existence alone proves nothing. The two
// marks read here are its own class and its outer; with either one lacking, the trace of the first
// construction shows "-" for that class.
bool IsRegistered(UClass* Class)
{
	return Class->GetClass() == UClass::StaticClass() && Class->GetOuter() != nullptr;
}

// TName has to be a string literal, as it is joined to its neighbours by literal concatenation.
// The constructor takes the name from GetName() instead, once the UObject constructor has run, so
// a default object enters the trace as "object:Default__FreshFirst" and could not be mistaken for
// a plain instance.
#define FRESH_CLASS(TClass, TName)                                                                                     \
	class TClass : public UObject                                                                                      \
	{                                                                                                                  \
		TESTS_FIXTURE_CLASS(TClass, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, FRESH_PACKAGE, UObject)             \
		static void StaticRegisterNatives##TClass() { GTrace += "natives:" TName " "; }                                \
                                                                                                                       \
	public:                                                                                                            \
		TClass(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)                               \
		{                                                                                                              \
			GTrace += "object:" + GetName().ToUtf8() + " ";                                                            \
		}                                                                                                              \
	};

FRESH_CLASS(UFreshFirst, "FreshFirst")
FRESH_CLASS(UFreshSecond, "FreshSecond")
// Handed to the engine by the first class's construction, while the start-up processing runs.
FRESH_CLASS(UFreshLate, "FreshLate")

UPackage* Z_Construct_UPackage_Fresh()
{
	// Kept between calls, so the constructions of the three fixture classes hand the same variable
	// to ConstructNativePackage.
	static UPackage* ReturnPackage = nullptr;
	// The last guid part, 4, is the one that the start-up test reads back as "guid 4".
	return ConstructNativePackage(ReturnPackage, FRESH_PACKAGE, FGuid(1, 2, 3, 4));
}

UClass* Z_Construct_UClass_UFreshLate()
{
	static UClass* OuterClass = nullptr;
	static TCppClassTypeInfo<TCppClassTypeTraits<UFreshLate>> TypeInfo;
	// Written on each call and not just on the first, so a repeated construction would show as a
	// second entry and break the exact match of the trace.
	GTrace += "construct:FreshLate ";
	// The late class has no registration record, so its class object is first asked for from here.
	// That is why "natives:FreshLate" follows "construct:FreshLate" in the expected trace, while
	// the other two classes have their natives entries before the first construction.
	return ConstructNativeClass(OuterClass, Z_Construct_UClass_UObject, Z_Construct_UPackage_Fresh,
	                            &UFreshLate::StaticClass, CLASS_Constructed | CLASS_Native, nullptr, &TypeInfo);
}

UClass* Z_Construct_UClass_UFreshFirst()
{
	static UClass* OuterClass = nullptr;
	static TCppClassTypeInfo<TCppClassTypeTraits<UFreshFirst>> TypeInfo;
	// Both class objects exist and are registered before the first construction runs.
	GTrace += std::string("construct:FreshFirst(registered ") +
	          (IsRegistered(UFreshFirst::StaticClass()) ? "first" : "-") +
	          (IsRegistered(UFreshSecond::StaticClass()) ? " second) " : " -) ");
	// The variable starts out null, so the first call hands over the late class. Once it is set, a
	// further call skips this and the late class is not queued twice.
	if (!OuterClass)
	{
		// Adds a construction while the engine is working through its pending ones. The late class
		// must not slip into the running round: its construction is expected after the default
		// objects of the first two classes, which shows that the processing goes round again until
		// nothing is left.
		UObjectCompiledInDefer(&Z_Construct_UClass_UFreshLate, &UFreshLate::StaticClass, TEXT("UFreshLate"),
		                       FRESH_PACKAGE, false, nullptr, nullptr);
	}
	return ConstructNativeClass(OuterClass, Z_Construct_UClass_UObject, Z_Construct_UPackage_Fresh,
	                            &UFreshFirst::StaticClass, CLASS_Constructed | CLASS_Native, nullptr, &TypeInfo);
}

UClass* Z_Construct_UClass_UFreshSecond()
{
	static UClass* OuterClass = nullptr;
	static TCppClassTypeInfo<TCppClassTypeTraits<UFreshSecond>> TypeInfo;
	GTrace += "construct:FreshSecond ";
	return ConstructNativeClass(OuterClass, Z_Construct_UClass_UObject, Z_Construct_UPackage_Fresh,
	                            &UFreshSecond::StaticClass, CLASS_Constructed | CLASS_Native, nullptr, &TypeInfo);
}

// The records, in the order of the module's reflection units: registration record, construction record.
IMPLEMENT_CLASS(UFreshFirst, 0x0f0f0f0fu)
static FCompiledInDefer Z_CompiledInDefer_UClass_UFreshFirst(Z_Construct_UClass_UFreshFirst, &UFreshFirst::StaticClass,
                                                             FRESH_PACKAGE, TEXT("UFreshFirst"), false, nullptr,
                                                             nullptr, nullptr);
// Objects at namespace scope in one source file are initialized in the order of their definitions.
// The entry test relies on that when it expects the second class's records directly behind the
// first's, so these definitions may not be reordered. The checksum given here is read back there
// too.
IMPLEMENT_CLASS(UFreshSecond, 0xf0f0f0f0u)
static FCompiledInDefer Z_CompiledInDefer_UClass_UFreshSecond(Z_Construct_UClass_UFreshSecond,
                                                              &UFreshSecond::StaticClass, FRESH_PACKAGE,
                                                              TEXT("UFreshSecond"), false, nullptr, nullptr, nullptr);
// Leaves no record behind at static initialization; the class reaches the engine through the
// deferred call in Z_Construct_UClass_UFreshFirst.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UFreshLate)

template <class T> ptrdiff_t IndexOf(const std::vector<T>& Items, const T& Item)
{
	// Finds the first match. A missing item gives -1, which the callers rule out with ASSERT_GE
	// before they compute neighbouring positions from the result.
	const auto Found = std::find(Items.begin(), Items.end(), Item);
	return Found == Items.end() ? -1 : Found - Items.begin();
}

ptrdiff_t IndexOfNote(const TCHAR* ObjectName)
{
	const std::vector<FPackageObjectNote>& Notes = PackageObjectNotes();
	// The position counts the notes of other packages as well. Consecutive results therefore mean
	// that no foreign note lies in between.
	for (size_t Index = 0; Index < Notes.size(); ++Index)
	{
		if (Notes[Index].PackageName == FRESH_PACKAGE && Notes[Index].ObjectName == ObjectName)
		{
			return ptrdiff_t(Index);
		}
	}
	return -1;
}

// One line describing a class after start-up: registration, construction and its default object.
std::string Describe(UClass* Class)
{
	// False asks for the default object without making one, so a class that start-up left without
	// it is reported as "none" instead of getting it from this very call.
	UObject* const Default = Class->GetDefaultObject(false);
	// Reads the outer's name unchecked, so the class must be registered by now. A class linked
	// twice would read "linked-2" and miss the expected "linked-once".
	return Class->GetName().ToUtf8() + " in " + Class->GetOuter()->GetName().ToUtf8() +
	       (Class->HasAllClassFlags(CLASS_Constructed) ? " constructed" : " not-constructed") +
	       (Class->LinkCount == 1 ? " linked-once" : " linked-" + std::to_string(Class->LinkCount)) + " default " +
	       (Default ? Default->GetName().ToUtf8() + " in " + Default->GetOuter()->GetName().ToUtf8() : "none");
}

[[noreturn]] void Report(const std::string& Text)
{
	std::fprintf(stderr, "%s\n", Text.c_str());
	// Ends the child without running static destructors or exit handlers, so nothing can write to
	// standard error behind the report. The expected patterns need this, as they are anchored at
	// the end of the output. Code 0 is the one they ask for.
	std::_Exit(0);
}
} // namespace

TEST(FreshEntryTest, RecordsWaitInTheOrderReceivedAndNoClassObjectIsMadeYet)
{
	const FFieldCompiledInInfo* const FirstRecord = &AutoInitializeUFreshFirst;
	const FFieldCompiledInInfo* const SecondRecord = &AutoInitializeUFreshSecond;
	// Copied to pointers to const, because IndexOf deduces one type from both the list and the
	// item.
	std::vector<const FFieldCompiledInInfo*> Records(PendingClassRecords().begin(), PendingClassRecords().end());
	const ptrdiff_t First = IndexOf(Records, FirstRecord);
	ASSERT_GE(First, 0);
	EXPECT_EQ(IndexOf(Records, SecondRecord), First + 1);

	UClass* (*const FirstConstruction)() = &Z_Construct_UClass_UFreshFirst;
	UClass* (*const SecondConstruction)() = &Z_Construct_UClass_UFreshSecond;
	const ptrdiff_t FirstConstructed = IndexOf(PendingConstructions(), FirstConstruction);
	ASSERT_GE(FirstConstructed, 0);
	EXPECT_EQ(IndexOf(PendingConstructions(), SecondConstruction), FirstConstructed + 1);

	// The notes come as a class followed by its default object, so the four names of the two
	// classes take the positions +0, +1, +2 and +3 from the first.
	const ptrdiff_t FirstNote = IndexOfNote(TEXT("FreshFirst"));
	ASSERT_GE(FirstNote, 0);
	EXPECT_EQ(IndexOfNote(TEXT("Default__FreshFirst")), FirstNote + 1);
	EXPECT_EQ(IndexOfNote(TEXT("FreshSecond")), FirstNote + 2);
	EXPECT_EQ(IndexOfNote(TEXT("Default__FreshSecond")), FirstNote + 3);

	// Static initialization asked for no class object of the fixtures.
	EXPECT_EQ(GTrace, "");
	EXPECT_EQ(AutoInitializeUFreshFirst.Size, sizeof(UFreshFirst));
	EXPECT_EQ(AutoInitializeUFreshSecond.Crc, 0xf0f0f0f0u);
}

TEST(FreshStartupDeathTest, RegistersThenConstructsInOrderThenMakesDefaultObjectsAndRepeats)
{
	const auto ProcessAndTrace = []
	{
		// Runs in the child process alone. The parent's pending lists stay as static
		// initialization left them, which the entry test depends on in whatever order the tests
		// run.
		ProcessNewlyLoadedUObjects();
		Report("trace=" + GTrace);
	};
	// Earlier output is allowed before the report but none after it. Both classes are registered
	// before the first construction, both are constructed before the first default object, and the
	// late class then goes through the same processing in a round of its own. The blank at the end
	// belongs to the last entry.
	EXPECT_EXIT(ProcessAndTrace(), ExitedWithCode(0),
	            "(^|\n)trace=natives:FreshFirst natives:FreshSecond construct:FreshFirst\\(registered first second\\) "
	            "construct:FreshSecond object:Default__FreshFirst object:Default__FreshSecond construct:FreshLate "
	            "natives:FreshLate object:Default__FreshLate \n$");
}

TEST(FreshStartupDeathTest, LeavesNothingPendingAndEveryClassRegisteredConstructedWithItsDefaultObject)
{
	const auto ProcessAndDescribe = []
	{
		ProcessNewlyLoadedUObjects();
		// Taken after the processing, so the difference reported as "made" covers what follows:
		// Register() and StaticClass() have to find the existing class objects, giving 0.
		const int32 NumMade = NumClassObjectsMade();
		// The records' register operations give the same class objects and make none.
		const bool bSameClasses = AutoInitializeUFreshFirst.Register() == UFreshFirst::StaticClass() &&
		                          AutoInitializeUFreshSecond.Register() == UFreshSecond::StaticClass();
		UPackage* const Package = FindPackage(nullptr, FRESH_PACKAGE);
		// A null package is reported as "missing" with guid 0 instead of being read, so the
		// failure shows up in the compared text.
		Report("pending " + std::to_string(PendingClassRecords().size()) + " " +
		       std::to_string(PendingRegistrations().size()) + " " + std::to_string(PendingConstructions().size()) +
		       "\n" + Describe(UFreshFirst::StaticClass()) + "\n" + Describe(UFreshSecond::StaticClass()) + "\n" +
		       Describe(UFreshLate::StaticClass()) + "\nsame " + std::to_string(bSameClasses) + " made " +
		       std::to_string(NumClassObjectsMade() - NumMade) + " package " +
		       (Package && Package->HasAnyPackageFlags(PKG_CompiledIn) ? "compiled-in" : "missing") + " guid " +
		       std::to_string(Package ? Package->GetGuid().D : 0));
	};
	// The three zeros stand for class records, registrations and constructions. They also cover
	// the late class, whose construction was added during the run.
	EXPECT_EXIT(ProcessAndDescribe(), ExitedWithCode(0),
	            "(^|\n)pending 0 0 0\n"
	            "FreshFirst in /Script/TessavarinTestsFresh constructed linked-once default Default__FreshFirst in "
	            "/Script/TessavarinTestsFresh\n"
	            "FreshSecond in /Script/TessavarinTestsFresh constructed linked-once default Default__FreshSecond in "
	            "/Script/TessavarinTestsFresh\n"
	            "FreshLate in /Script/TessavarinTestsFresh constructed linked-once default Default__FreshLate in "
	            "/Script/TessavarinTestsFresh\n"
	            "same 1 made 0 package compiled-in guid 4\n$");
}
