/*
 * Checks the records that compiled-in classes leave at start-up and the queues those records feed.
 * An IMPLEMENT_CLASS record gives the class object when its register operation is called, a
 * deferred record waits in a list for ProcessNewlyLoadedUObjects, and an FCompiledInDefer object
 * notes names or counts a dynamic class without calling the functions it is given. The queues
 * belong to the process and keep entries after a test ends, so tests compare sizes with those read
 * at their start, and queued records are static.
 */
#include "FixtureClass.h"
#include "MessageRegex.h"

#include <gtest/gtest.h>

using namespace CompiledInInspection;
using testing::ExitedWithCode;

namespace
{
class URecordedClass : public UObject
{
	TESTS_FIXTURE_CLASS(URecordedClass, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesURecordedClass() {}

public:
	URecordedClass(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
// The record test reads this checksum back, so the two values must change together.
IMPLEMENT_CLASS(URecordedClass, 0x657b9c1fu)

// A construction and a class-object function that must not be called when a record is made.
int32 GNumNotedCalls = 0;
// A real class is returned so that the function would be valid if called; the counter is what
// shows that it was not.
UClass* ConstructNoted()
{
	++GNumNotedCalls;
	return URecordedClass::StaticClass();
}
UClass* NotedStaticClass()
{
	++GNumNotedCalls;
	return URecordedClass::StaticClass();
}

// A registration record whose register operation does nothing but give a class object.
struct FPlainRecord : FFieldCompiledInInfo
{
	FPlainRecord() : FFieldCompiledInInfo(8, 0) {}
	UClass* Register() const override
	{
		++NumRegisterCalls;
		return UObject::StaticClass();
	}
	const TCHAR* ClassPackage() const override { return TESTS_PACKAGE; }
	// Mutable because Register() is const and still has to count its calls.
	mutable int32 NumRegisterCalls = 0;
};

// A registration record whose register operation hands the engine a further record.
struct FQueueingRecord : FFieldCompiledInInfo
{
	FQueueingRecord() : FFieldCompiledInInfo(8, 0) {}
	UClass* Register() const override
	{
		// Static because the list holds the record's address after this function has returned.
		static FPlainRecord Late;
		// This runs while the list of records is being walked, so the list grows under the loop
		// that called Register().
		UClassCompiledInDefer(&Late, TEXT("UTessavarinTestsLateRecord"), 8, 0);
		return UObject::StaticClass();
	}
	const TCHAR* ClassPackage() const override { return TESTS_PACKAGE; }
};
} // namespace

TEST(ClassRecordTest, RecordHoldsSizeAndChecksumAndRegistersTheClassObject)
{
	EXPECT_EQ(AutoInitializeURecordedClass.Size, sizeof(URecordedClass));
	EXPECT_EQ(AutoInitializeURecordedClass.Crc, 0x657b9c1fu);
	EXPECT_EQ(AutoInitializeURecordedClass.OldClass, nullptr);
	EXPECT_FALSE(AutoInitializeURecordedClass.bHasChanged);
	EXPECT_EQ(FString(AutoInitializeURecordedClass.ClassPackage()), FString(TESTS_PACKAGE));

	// Start-up called the record: its class object exists and is registered; asking again makes nothing.
	const int32 NumMade = NumClassObjectsMade();
	// Goes through the same stored pointer as the getter, so the count of class objects made must
	// not move.
	UClass* const Class = AutoInitializeURecordedClass.Register();
	EXPECT_EQ(Class, URecordedClass::StaticClass());
	EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
	EXPECT_EQ(Class->GetName(), FString(TEXT("RecordedClass")));
	EXPECT_EQ(NumClassObjectsMade(), NumMade);
}

TEST(ClassRecordTest, DeferredClassRegistrationQueuesTheRecordAndEntersItsName)
{
	// The list keeps this address beyond the end of the test, so a local record would leave it
	// dangling.
	static FPlainRecord Record;
	// The name must be unknown at first, or finding it later would not show that queuing entered
	// it.
	ASSERT_TRUE(FName(TEXT("UTessavarinTestsQueuedRecord"), FNAME_Find).IsNone());
	const size_t NumBefore = PendingClassRecords().size();

	UClassCompiledInDefer(&Record, TEXT("UTessavarinTestsQueuedRecord"), 123, 0xabcu);
	ASSERT_EQ(PendingClassRecords().size(), NumBefore + 1);
	EXPECT_EQ(PendingClassRecords().back(), &Record);
	EXPECT_FALSE(FName(TEXT("UTessavarinTestsQueuedRecord"), FNAME_Find).IsNone());
	// Queuing alone must not register; that is left to the walk over the list.
	EXPECT_EQ(Record.NumRegisterCalls, 0);
}

TEST(CompiledInDeferTest, NonDynamicRecordNotesClassAndDefaultObjectAndQueuesTheConstruction)
{
	const size_t NumNotes = PackageObjectNotes().size();
	const size_t NumConstructions = PendingConstructions().size();
	const int32 NumDynamic = NumDynamicClasses();
	GNumNotedCalls = 0;

	const FCompiledInDefer Record(&ConstructNoted, &NotedStaticClass, TEXT("/Script/TessavarinTestsNoted"),
	                              TEXT("UNotedThing"), false, nullptr, nullptr, nullptr);
	(void)Record;
	// Asserted before the two new notes are read by index. The class comes first and its default
	// object second, both without the prefix letter: UNotedThing gives NotedThing and
	// Default__NotedThing.
	ASSERT_EQ(PackageObjectNotes().size(), NumNotes + 2);
	EXPECT_EQ(PackageObjectNotes()[NumNotes].PackageName, FString(TEXT("/Script/TessavarinTestsNoted")));
	EXPECT_EQ(PackageObjectNotes()[NumNotes].ObjectName, FString(TEXT("NotedThing")));
	EXPECT_EQ(PackageObjectNotes()[NumNotes + 1].PackageName, FString(TEXT("/Script/TessavarinTestsNoted")));
	EXPECT_EQ(PackageObjectNotes()[NumNotes + 1].ObjectName, FString(TEXT("Default__NotedThing")));
	ASSERT_EQ(PendingConstructions().size(), NumConstructions + 1);
	EXPECT_EQ(PendingConstructions().back(), &ConstructNoted);
	EXPECT_EQ(NumDynamicClasses(), NumDynamic);
	// Both function pointers were stored or passed over, but neither was called.
	EXPECT_EQ(GNumNotedCalls, 0);
}

TEST(CompiledInDeferTest, DynamicRecordRecordsOneDynamicClassAndNothingElse)
{
	// The same three sizes as for a non-dynamic record; here only the count of dynamic classes may
	// move.
	const size_t NumNotes = PackageObjectNotes().size();
	const size_t NumConstructions = PendingConstructions().size();
	const int32 NumDynamic = NumDynamicClasses();
	GNumNotedCalls = 0;

	const FCompiledInDefer Record(&ConstructNoted, &NotedStaticClass, TEXT("/Game/TessavarinTestsDynamic"),
	                              TEXT("UDynamicThing_C"), true, TEXT("/Game/TessavarinTestsDynamic"),
	                              TEXT("/Game/TessavarinTestsDynamic.DynamicThing_C"), nullptr);
	(void)Record;
	EXPECT_EQ(NumDynamicClasses(), NumDynamic + 1);
	EXPECT_EQ(PackageObjectNotes().size(), NumNotes);
	EXPECT_EQ(PendingConstructions().size(), NumConstructions);
	EXPECT_EQ(GNumNotedCalls, 0);
}

TEST(CompiledInDeferDeathTest, RecordQueuingAnotherDuringItsRegisterStopsTheWalk)
{
	// The lambda's body runs only in the child process of the death test, so the queued record and
	// the broken walk leave nothing behind in the test process.
	const auto ProcessAQueueingRecord = []
	{
		static FQueueingRecord Record;
		UClassCompiledInDefer(&Record, TEXT("UTessavarinTestsQueueingRecord"), 8, 0);
		ProcessNewlyLoadedUObjects();
	};
	// The walk calls the record's Register(), which queues a second record. The loop then sees
	// that the list's size differs from the one it started with and stops the program.
	EXPECT_EXIT(
	    ProcessAQueueingRecord(), ExitedWithCode(FDebug::FatalExitCode),
	    MessageRegex::AssertionFailure(MessageRegex::AnyText, MessageRegex::Anywhere(),
	                                   MessageRegex::Literal("Array has changed during ranged-for iteration!")));
}
