// The engine's state when the program's main starts, before any start-up step: the game name, the
// module's registration and the pending records of its two classes. Nothing here changes that state.

#include "CoreGlobals.h"
#include "CoreUObject.h"
#include "EntrySnapshot.h"
#include "Modules/ModuleManager.h"
#include "TessavarinCharacterParent.h"
#include "TessavarinMovementComponent.h"

#include <gtest/gtest.h>

// Compares the name table, the object counters and the pending lists with what static
// initialization must have left. The game name comes from the copy main took on entry, the rest
// from the live state. No case may request a class object, because a StaticClass call makes one
// and queues its registration, which the second case expects to be absent. The two functions
// declared here are therefore used for their addresses alone.
UClass* Z_Construct_UClass_ATessavarinCharacterParent();
UClass* Z_Construct_UClass_UTessavarinMovementComponent();

using namespace CompiledInInspection;

TEST(EntryStateTest, GameNameIsTheBuiltInOneBeforeAnyCodeRuns)
{
	const TCHAR* const GameName = GEntrySnapshot.GameName;
	EXPECT_EQ(FString(GameName), TEXT("tessavarin"));
	// The name has 10 characters, so indices 10 to 63 are the terminator and the rest of the
	// array. The string comparison above ends at the first zero and would not notice anything
	// after it.
	for (int32 Index = 10; Index < 64; ++Index)
	{
		EXPECT_EQ(int32(GameName[Index]), 0) << "element " << Index;
	}
	EXPECT_FALSE(GEntrySnapshot.bIsGameAgnosticExecutable);
}

TEST(EntryStateTest, NoClassObjectOrPackageExistsYet)
{
	EXPECT_EQ(NumClassObjectsMade(), 0);
	EXPECT_TRUE(PendingRegistrations().empty());
	EXPECT_EQ(GetNumObjects(), 0);
}

TEST(EntryStateTest, ModuleIsRegisteredBeforeTheClassRecords)
{
	const FModuleManager& Manager = FModuleManager::Get();
	// FNAME_Find looks the name up without adding it, so the test cannot create the entry it is
	// checking for.
	const auto Found = Manager.StaticallyLinkedModuleInitializers.find(FName(TEXT("tessavarin"), FNAME_Find));
	ASSERT_NE(Found, Manager.StaticallyLinkedModuleInitializers.end());
	EXPECT_TRUE(Found->second.IsBound());

	// Each of these names is entered into the name table by the one initializer that first makes it (the
	// module registration, then each class's registration record), so their indices give the order.
	const int32 ModuleName = FName(TEXT("tessavarin"), FNAME_Find).GetComparisonIndex();
	const int32 CharacterName = FName(TEXT("ATessavarinCharacterParent"), FNAME_Find).GetComparisonIndex();
	const int32 MovementName = FName(TEXT("UTessavarinMovementComponent"), FNAME_Find).GetComparisonIndex();
	// A name that is not in the table is found as None with index 0, which would pass the
	// less-than test below.
	EXPECT_NE(ModuleName, 0);
	EXPECT_LT(ModuleName, CharacterName);
	EXPECT_LT(CharacterName, MovementName);
}

TEST(EntryStateTest, PendingClassRecordsAreTheModulesTwoCharacterFirst)
{
	const std::vector<FFieldCompiledInInfo*>& Records = PendingClassRecords();
	// This has to stop the test on failure, since the table below reads Records[0] and Records[1]
	// while it is being built.
	ASSERT_EQ(Records.size(), 2u);
	const struct
	{
		const char* Label;
		bool bRecordOfTheClass;
		SIZE_T Size;
		uint32 Crc;
	} Expected[] = {
	    {"character record", dynamic_cast<TClassCompiledInDefer<ATessavarinCharacterParent>*>(Records[0]) != nullptr,
	     sizeof(ATessavarinCharacterParent), 0x657b9c1fu},
	    {"movement record", dynamic_cast<TClassCompiledInDefer<UTessavarinMovementComponent>*>(Records[1]) != nullptr,
	     sizeof(UTessavarinMovementComponent), 0xe0b743bau},
	};
	for (size_t Index = 0; Index < 2; ++Index)
	{
		SCOPED_TRACE(Expected[Index].Label);
		const FFieldCompiledInInfo* const Record = Records[Index];
		EXPECT_TRUE(Expected[Index].bRecordOfTheClass);
		EXPECT_EQ(Record->Size, Expected[Index].Size);
		EXPECT_EQ(Record->Crc, Expected[Index].Crc);
		EXPECT_EQ(Record->OldClass, nullptr);
		EXPECT_FALSE(Record->bHasChanged);
		const FString Package(Record->ClassPackage());
		EXPECT_EQ(Package, TEXT("/Script/tessavarin"));
		EXPECT_EQ(Package.Len(), 18);
	}
}

TEST(EntryStateTest, PendingConstructionsAndPackageNotesAreTheModulesCharacterFirst)
{
	const std::vector<UClass* (*)()>& Constructions = PendingConstructions();
	ASSERT_EQ(Constructions.size(), 2u);
	EXPECT_EQ(Constructions[0], &Z_Construct_UClass_ATessavarinCharacterParent);
	EXPECT_EQ(Constructions[1], &Z_Construct_UClass_UTessavarinMovementComponent);

	// Each class gives two notes, itself and then its default object, and the character's pair
	// comes first.
	const TCHAR* const ExpectedObjects[] = {
	    TEXT("TessavarinCharacterParent"),
	    TEXT("Default__TessavarinCharacterParent"),
	    TEXT("TessavarinMovementComponent"),
	    TEXT("Default__TessavarinMovementComponent"),
	};
	const std::vector<FPackageObjectNote>& Notes = PackageObjectNotes();
	ASSERT_EQ(Notes.size(), 4u);
	for (size_t Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Notes[Index].PackageName, TEXT("/Script/tessavarin")) << "note " << Index;
		EXPECT_EQ(Notes[Index].ObjectName, ExpectedObjects[Index]) << "note " << Index;
	}
	EXPECT_EQ(NumDynamicClasses(), 0);
}
