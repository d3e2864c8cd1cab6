/*
 * Checks what NewObject and NewContentClass produce: where the memory comes from, which
 * constructor runs, which name an object gets and which outers it may have. The fixture classes do
 * almost nothing themselves; UBuiltThing notes its constructions in static members, which the
 * tests compare with the pointer that NewObject returned. Those members last for the whole
 * process, so the tests take the count beforehand and look at the difference. Objects stay in
 * their outers after a test unless it deletes them, which is why the naming tests work in packages
 * of their own. The one case that stops the program runs as a death test.
 */
#include "FixtureClass.h"
#include "MessageRegex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using testing::ExitedWithCode;

namespace
{
// Records each construction: the object built and the memory that its initializer named.
class UBuiltThing : public UObject
{
	// The config flag and the config name give the content class test something to inherit.
	TESTS_FIXTURE_CLASS(UBuiltThing, UObject, COMPILED_IN_FLAGS(CLASS_Config), CASTCLASS_None, TESTS_PACKAGE, UObject)
	DECLARE_CONFIG_NAME("Game")
	static void StaticRegisterNativesUBuiltThing() {}

public:
	UBuiltThing(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
	{
		++NumConstructed;
		// Not cleared when the object is deleted, so it serves for comparing addresses right after
		// a construction and not for reading through.
		LastBuilt = this;
		LastInitializerObject = ObjectInitializer.GetObj();
	}
	static inline int32 NumConstructed = 0;
	static inline UObject* LastBuilt = nullptr;
	static inline UObject* LastInitializerObject = nullptr;
};
IMPLEMENT_CLASS(UBuiltThing, 0)

class UNamelessThing : public UObject
{
	TESTS_FIXTURE_CLASS(UNamelessThing, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesUNamelessThing() {}

public:
	UNamelessThing(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
IMPLEMENT_CLASS(UNamelessThing, 0)

class UWithinHost : public UObject
{
	TESTS_FIXTURE_CLASS(UWithinHost, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesUWithinHost() {}

public:
	UWithinHost(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
IMPLEMENT_CLASS(UWithinHost, 0)

// Objects of this class may lie only in a UWithinHost.
class UWithinGuest : public UObject
{
	TESTS_FIXTURE_CLASS(UWithinGuest, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UWithinHost)
	static void StaticRegisterNativesUWithinGuest() {}

public:
	UWithinGuest(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
IMPLEMENT_CLASS(UWithinGuest, 0)

// The number N of a name "<Prefix>_<N>", or -1 when the name has another form.
int32 UniqueNumber(const FString& Name, const std::string& Prefix)
{
	const std::string Text = Name.ToUtf8();
	// Takes "NamelessThing_12" apart at position 14, giving 12, and rejects "NamelessThing_3b".
	// The size check is needed for "NamelessThing_": an empty rest holds no wrong character, so
	// the digit search would accept it and std::stoi would throw.
	if (Text.rfind(Prefix + "_", 0) != 0 || Text.size() == Prefix.size() + 1 ||
	    Text.find_first_not_of("0123456789", Prefix.size() + 1) != std::string::npos)
	{
		return -1;
	}
	return std::stoi(Text.substr(Prefix.size() + 1));
}
} // namespace

TEST(NewObjectTest, BuildsInEngineMemoryThroughTheClassConstructorHook)
{
	UPackage* const Outer = GetTransientPackage();
	const int32 NumBefore = UBuiltThing::NumConstructed;
	const FMemoryStats Before = FMemory::GetStats();

	UBuiltThing* const Thing =
	    NewObject<UBuiltThing>(Outer, UBuiltThing::StaticClass(), FName(TEXT("TessavarinTestsBuilt")), RF_Transient);
	ASSERT_NE(Thing, nullptr);
	// Greater and not exactly one more, as a construction may allocate further blocks beside the
	// object's own.
	EXPECT_GT(FMemory::GetStats().Allocations, Before.Allocations);
	EXPECT_EQ(UBuiltThing::NumConstructed, NumBefore + 1);
	EXPECT_EQ(UBuiltThing::LastBuilt, Thing);
	EXPECT_EQ(UBuiltThing::LastInitializerObject, Thing);
	EXPECT_EQ(Thing->GetClass(), UBuiltThing::StaticClass());
	EXPECT_EQ(Thing->GetOuter(), Outer);
	EXPECT_EQ(Thing->GetName(), FString(TEXT("TessavarinTestsBuilt")));
	// Compares the whole flag word, so a flag left over from the construction would fail here.
	EXPECT_EQ(Thing->GetFlags(), RF_Transient);
	EXPECT_EQ(StaticFindObjectFast(UBuiltThing::StaticClass(), Outer, FName(TEXT("TessavarinTestsBuilt"))), Thing);

	// The block goes back to the engine allocator from its start; the address is kept as a number, as
	// the pointer may not be read after the delete.
	const std::uintptr_t ThingAddress = reinterpret_cast<std::uintptr_t>(Thing);
	delete Thing;
	// Has to follow the delete directly, as LastFreed gives one address and a later release could
	// replace it.
	EXPECT_EQ(reinterpret_cast<std::uintptr_t>(FMemory::GetStats().LastFreed), ThingAddress);
	EXPECT_EQ(StaticFindObjectFast(UBuiltThing::StaticClass(), Outer, FName(TEXT("TessavarinTestsBuilt"))), nullptr);
}

TEST(NewObjectTest, ObjectsWithoutANameAreNamedAfterTheirClassWithACount)
{
	UPackage* const Outer = CreatePackage(nullptr, TEXT("/Temp/TessavarinTestsNameless"));
	UObject* const First = NewObject<UNamelessThing>(Outer);
	UObject* const Second = NewObject<UNamelessThing>(Outer);
	// The count need not start at 0, as other tests make objects of this class too. What is fixed
	// is the step: after NamelessThing_4 comes NamelessThing_5.
	const int32 FirstNumber = UniqueNumber(First->GetName(), "NamelessThing");
	EXPECT_GE(FirstNumber, 0) << First->GetName();
	EXPECT_EQ(UniqueNumber(Second->GetName(), "NamelessThing"), FirstNumber + 1) << Second->GetName();
}

TEST(NewObjectTest, NameMadeForAnObjectIsNotTakenInItsOuter)
{
	UPackage* const Outer = CreatePackage(nullptr, TEXT("/Temp/TessavarinTestsTaken"));
	UObject* const Probe = NewObject<UNamelessThing>(Outer);
	// The probe shows where the count stands. If it is NamelessThing_7, the next name would be
	// NamelessThing_8, and the following object takes exactly that name by hand.
	const int32 Next = UniqueNumber(Probe->GetName(), "NamelessThing") + 1;
	const FName Taken(*FString::Printf(TEXT("NamelessThing_%d"), Next));
	UObject* const Named = NewObject<UNamelessThing>(Outer, UNamelessThing::StaticClass(), Taken);

	UObject* const Unnamed = NewObject<UNamelessThing>(Outer);
	// Asks for a different name without saying which, since how a free one is found is left open.
	// The lookup below then shows that the name leads to this object.
	EXPECT_NE(Unnamed->GetFName(), Named->GetFName());
	EXPECT_EQ(StaticFindObjectFast(UNamelessThing::StaticClass(), Outer, Unnamed->GetFName()), Unnamed);
}

TEST(NewObjectTest, TransientPackageIsOneTopLevelPackage)
{
	UPackage* const Transient = GetTransientPackage();
	ASSERT_NE(Transient, nullptr);
	EXPECT_EQ(GetTransientPackage(), Transient);
	EXPECT_EQ(Transient->GetName(), FString(TEXT("/Engine/Transient")));
	EXPECT_EQ(Transient->GetClass(), UPackage::StaticClass());
	EXPECT_EQ(Transient->GetOuter(), nullptr);
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Engine/Transient")), Transient);
}

TEST(NewObjectTest, OuterMustBeOfTheClassWithinClass)
{
	// The host itself may lie in the transient package, as its own within class is UObject.
	UWithinHost* const Host = NewObject<UWithinHost>(GetTransientPackage());
	UWithinGuest* const Guest = NewObject<UWithinGuest>(Host);
	EXPECT_EQ(Guest->GetOuter(), Host);
	EXPECT_EQ(UWithinGuest::StaticClass()->ClassWithin, UWithinHost::StaticClass());
}

TEST(NewObjectDeathTest, OuterOfAnotherClassThanTheWithinClassStops)
{
	// The transient package is not a UWithinHost, so the call ends the process. The message has to
	// name the guest's class and then the refused outer on one line.
	EXPECT_EXIT(NewObject<UWithinGuest>(GetTransientPackage()), ExitedWithCode(FDebug::FatalExitCode),
	            MessageRegex::AssertionFailure(MessageRegex::AnyText, MessageRegex::Anywhere(),
	                                           "[^\n]*WithinGuest[^\n]*/Engine/Transient[^\n]*"));
}

TEST(ContentClassTest, DerivesFromItsNativeParentAndBuildsWithItsConstructor)
{
	UClass* const Native = UBuiltThing::StaticClass();
	UPackage* const Content = CreatePackage(nullptr, TEXT("/Game/TessavarinTestsContent"));
	UClass* const Class = NewContentClass(Native, Content, FName(TEXT("BuiltThingContent_C")));
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class->GetSuperClass(), Native);
	// The content class has no C++ type of its own. Sharing the parent's constructor hook is what
	// makes its objects real UBuiltThing objects, and the equal size below fits that, as the class
	// adds no properties.
	EXPECT_EQ(Class->ClassConstructor, Native->ClassConstructor);
	EXPECT_EQ(Class->GetPropertiesSize(), Native->GetPropertiesSize());
	EXPECT_EQ(Class->ClassWithin, Native->ClassWithin);
	EXPECT_EQ(Class->GetConfigName(), Native->GetConfigName());
	EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
	EXPECT_EQ(Class->GetOuter(), Content);
	EXPECT_EQ(Class->GetName(), FString(TEXT("BuiltThingContent_C")));
	EXPECT_EQ(StaticFindObjectFast(UClass::StaticClass(), Content, FName(TEXT("BuiltThingContent_C"))), Class);
	// Made at run time: constructed and linked, inheritable flags only, not native.
	EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Constructed | CLASS_Config));
	// These flags describe a class that comes from C++ code, so they must not pass from the native
	// parent to one made at run time.
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Native | CLASS_Intrinsic));
	EXPECT_EQ(Class->LinkCount, 1);

	const int32 NumBefore = UBuiltThing::NumConstructed;
	// The template argument is just the static type of the result; the class argument decides what
	// is built, as the constructor's records confirm.
	UObject* const Object = NewObject<UObject>(Content, Class, FName(TEXT("ContentThing")));
	EXPECT_EQ(UBuiltThing::NumConstructed, NumBefore + 1);
	EXPECT_EQ(UBuiltThing::LastBuilt, Object);
	EXPECT_EQ(Object->GetClass(), Class);
	EXPECT_TRUE(Object->IsA(Native));
	EXPECT_NE(Cast<UBuiltThing>(Object), nullptr);
}
