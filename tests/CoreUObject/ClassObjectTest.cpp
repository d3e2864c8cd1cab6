/*
 * Follows class objects from the first call of StaticClass() through registration to their default
 * objects, and checks linking and type information on class objects kept out of the registry. The
 * fixture classes come in two kinds: IMPLEMENT_CLASS registers them at start-up, while the other
 * macro leaves the first StaticClass() call to a test. That first call happens once per process,
 * so a class whose factory call or pending state is under test must not be requested earlier. The
 * trace strings, counters and pending list are shared by the process, so tests clear them or
 * compare with values read at their start.
 */
#include "FixtureClass.h"
#include "MessageRegex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CompiledInInspection;
using testing::ExitedWithCode;

namespace
{
// The native-function registrations of the fixture classes, in the order the factory called them.
std::string GNativesTrace;

// Compares addresses. A class that was never queued and one whose registration is complete both
// give false, so a test that expects false afterwards first asserts true.
bool IsPending(const UObject* Object)
{
	for (const FPendingRegistration& Pending : PendingRegistrations())
	{
		if (Pending.Object == Object)
		{
			return true;
		}
	}
	return false;
}

// Nobody asks for these classes before the test that is about their factory call.
constexpr EClassCastFlags FactoryPlainCastFlags = 0x0000010000000000ull;

class UFactoryPlain : public UObject
{
	// The arguments give the class, its parent, its own flags, its cast flag, its package and the
	// class stored as ClassWithin. The factory test reads each of them back from the class object
	// or its queue entry.
	TESTS_FIXTURE_CLASS(UFactoryPlain, UObject, COMPILED_IN_FLAGS(CLASS_Transient | CLASS_Config),
	                    FactoryPlainCastFlags, TESTS_PACKAGE, UObject)
	DECLARE_CONFIG_NAME("TessavarinTestsFactoryConfig")
	static void StaticRegisterNativesUFactoryPlain() { GNativesTrace += "FactoryPlain "; }

public:
	UFactoryPlain(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) { ++NumConstructed; }
	static inline int32 NumConstructed = 0;
};
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UFactoryPlain)

// Built through its hooks by hand.
class UHookedThing : public UObject
{
	TESTS_FIXTURE_CLASS(UHookedThing, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesUHookedThing() {}

public:
	// Counting constructions lets the hook test tell a hook that built an object from one that
	// returned without doing so.
	UHookedThing(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) { ++NumConstructed; }
	static inline int32 NumConstructed = 0;
};
IMPLEMENT_CLASS(UHookedThing, 0)

class UFactoryWithin : public UObject
{
	// This class serves as the within class of UFactoryChild and is unrelated to UFactoryParent,
	// so the trace can show which of the two is made first.
	TESTS_FIXTURE_CLASS(UFactoryWithin, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesUFactoryWithin() { GNativesTrace += "FactoryWithin "; }

public:
	UFactoryWithin(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UFactoryWithin)

class UFactoryParent : public UObject
{
	TESTS_FIXTURE_CLASS(UFactoryParent, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesUFactoryParent() { GNativesTrace += "FactoryParent "; }

public:
	UFactoryParent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UFactoryParent)

// What the child's class object held when the factory called its native-function registration.
struct FNativesObservation
{
	// What the child's getter returned from inside its own factory call. It equals the final class
	// object only if the factory stores the pointer before it registers native functions.
	UClass* StoredClass = nullptr;
	UClass* SuperClass = nullptr;
	UClass* WithinClass = nullptr;
	// True if the class was already in the pending list at that moment.
	bool bQueued = false;
};
FNativesObservation GChildNatives;

class UFactoryChild : public UFactoryParent
{
	// Parent and within class differ here, unlike in the other fixtures, so that neither can be
	// mistaken for the other in the results.
	TESTS_FIXTURE_CLASS(UFactoryChild, UFactoryParent, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE,
	                    UFactoryWithin)
	static void StaticRegisterNativesUFactoryChild()
	{
		GNativesTrace += "FactoryChild ";
		// The getter's pointer is filled already, so this does not run the factory again.
		UClass* const Class = UFactoryChild::StaticClass();
		// Copied at once, because registration changes the class object and the pending list later
		// on.
		GChildNatives = FNativesObservation{Class, Class->GetSuperClass(), Class->ClassWithin, IsPending(Class)};
	}

public:
	UFactoryChild(const FObjectInitializer& ObjectInitializer) : UFactoryParent(ObjectInitializer) {}
};
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UFactoryChild)

// Registration: the child takes the parent's inheritable flags and cast flags and its configuration name.
constexpr EClassCastFlags RegParentCastFlags = 0x0000020000000000ull;
// A different bit from the parent's, so the union is visible after registration:
// 0x0000020000000000 with 0x0000040000000000 gives 0x0000060000000000 for the child.
constexpr EClassCastFlags RegChildCastFlags = 0x0000040000000000ull;

class URegParent : public UObject
{
	// Of these three flags the child is expected to take over CLASS_Config alone. CLASS_Abstract
	// and CLASS_RequiredAPI are there to show that flags which are not inheritable stay with the
	// parent.
	TESTS_FIXTURE_CLASS(URegParent, UObject, COMPILED_IN_FLAGS(CLASS_Config | CLASS_Abstract | CLASS_RequiredAPI),
	                    RegParentCastFlags, TEXT("/Script/TessavarinTestsRegistered"), UObject)
	DECLARE_CONFIG_NAME("TessavarinTestsRegConfig")
	static void StaticRegisterNativesURegParent() {}

public:
	URegParent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(URegParent)

class URegChild : public URegParent
{
	// The child declares no flags and no configuration name of its own, so CLASS_Config and the
	// name found on it later can only have come from URegParent.
	TESTS_FIXTURE_CLASS(URegChild, URegParent, COMPILED_IN_FLAGS(0), RegChildCastFlags,
	                    TEXT("/Script/TessavarinTestsRegistered"), UObject)
	static void StaticRegisterNativesURegChild() {}

public:
	URegChild(const FObjectInitializer& ObjectInitializer) : URegParent(ObjectInitializer) {}
};
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(URegChild)

// Completion of every pending registration: two classes of a new package, one of an existing package.
#define TESTS_QUEUED_CLASS(TClass, TPackage)                                                                           \
	class TClass : public UObject                                                                                      \
	{                                                                                                                  \
		TESTS_FIXTURE_CLASS(TClass, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TPackage, UObject)                  \
		static void StaticRegisterNatives##TClass() {}                                                                 \
                                                                                                                       \
	public:                                                                                                            \
		TClass(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}                            \
	};                                                                                                                 \
	IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass)

TESTS_QUEUED_CLASS(UQueuedFirst, TEXT("/Script/TessavarinTestsQueued"))
TESTS_QUEUED_CLASS(UQueuedSecond, TEXT("/Script/TessavarinTestsQueued"))
TESTS_QUEUED_CLASS(UQueuedThird, TEXT("/Script/TessavarinTestsExisting"))

// Default objects: registered at start-up, never constructed, so neither has a default object yet.
std::string GDefaultsTrace;

// The constructors of this pair write to GDefaultsTrace, which makes the order in which default
// objects are built visible. No test but the default object test may ask for these default objects
// first.
class UDefaultsParent : public UObject
{
	TESTS_FIXTURE_CLASS(UDefaultsParent, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesUDefaultsParent() {}

public:
	UDefaultsParent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
	{
		// Writes the name of the object being built, not of the class whose constructor runs. This
		// constructor also runs as the base part of a child, and then it writes the child's name.
		GDefaultsTrace += GetName().ToUtf8() + " ";
	}
};
IMPLEMENT_CLASS(UDefaultsParent, 0x11111111)

class UDefaultsChild : public UDefaultsParent
{
	TESTS_FIXTURE_CLASS(UDefaultsChild, UDefaultsParent, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesUDefaultsChild() {}

public:
	UDefaultsChild(const FObjectInitializer& ObjectInitializer) : UDefaultsParent(ObjectInitializer)
	{
		// The suffix tells this entry from the one the parent's constructor has just written for
		// the same object.
		GDefaultsTrace += GetName().ToUtf8() + "(child) ";
	}
};
IMPLEMENT_CLASS(UDefaultsChild, 0x22222222)

// A class object outside the object system's registry, for the operations on class objects alone.
UClass MakeLooseClass(uint32 Size)
{
	// The returned temporary initializes the caller's variable directly, so no class object is
	// copied or moved.
	return UClass(EC_StaticConstructor, Size, CLASS_Native, CASTCLASS_None, TEXT("Engine"), RF_NoFlags, nullptr,
	              nullptr, &UObject::AddReferencedObjects);
}

// A class object whose link operation records what the static link hands it.
class UTracedLinkClass : public UClass
{
public:
	using UClass::UClass;
	// Records the call and then passes it on to UClass::Link, so that the real link still takes
	// place and its effects on LinkCount and MinAlignment can be checked.
	void Link(FArchive& Ar, bool bRelinkExistingProperties) override
	{
		// Only the address is kept. The test counts the entries and never reads through them, so
		// the archive need not live longer than the call.
		Archives.push_back(&Ar);
		RelinkArguments.push_back(bRelinkExistingProperties);
		UClass::Link(Ar, bRelinkExistingProperties);
	}
	std::vector<FArchive*> Archives;
	std::vector<bool> RelinkArguments;
};

struct FAbstractShape
{
	virtual ~FAbstractShape() = default;
	// Left without a body so that the type is abstract at compile time, which is what the type
	// information has to report.
	virtual float Area() const = 0;
};
} // namespace

TEST(ClassFactoryTest, FirstRequestMakesTheClassObjectFromTheGettersValuesAndQueuesItsRegistration)
{
	// Other classes have been made and queued before this test, so both counts are compared as
	// differences.
	const int32 NumMadeBefore = NumClassObjectsMade();
	const size_t NumPendingBefore = PendingRegistrations().size();
	GNativesTrace.clear();

	UClass* const Class = UFactoryPlain::StaticClass();
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(NumClassObjectsMade(), NumMadeBefore + 1);
	EXPECT_EQ(GNativesTrace, "FactoryPlain ");
	// The second request must return the stored pointer; the count below stays at one more than
	// before.
	EXPECT_EQ(UFactoryPlain::StaticClass(), Class);
	EXPECT_EQ(NumClassObjectsMade(), NumMadeBefore + 1);

	EXPECT_EQ(Class->GetPropertiesSize(), int32(sizeof(UFactoryPlain)));
	// The fixture names only CLASS_Transient and CLASS_Config. CLASS_Intrinsic and CLASS_Native
	// are added on the way from the macro to the class object.
	EXPECT_EQ(Class->ClassFlags, CLASS_Transient | CLASS_Config | CLASS_Intrinsic | CLASS_Native);
	EXPECT_EQ(Class->ClassCastFlags, FactoryPlainCastFlags);
	EXPECT_EQ(Class->ClassAddReferencedObjects, &UObject::AddReferencedObjects);
	EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
	EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
	// The configuration name is held as text; the name table does not know it before registration.
	EXPECT_EQ(FString(Class->ClassConfigNameText), FString(TEXT("TessavarinTestsFactoryConfig")));
	// FNAME_Find in the next check matters: adding the text here would enter the very name whose
	// absence is being tested.
	EXPECT_TRUE(Class->GetConfigName().IsNone());
	EXPECT_TRUE(FName(TEXT("TessavarinTestsFactoryConfig"), FNAME_Find).IsNone());

	// Not registered yet: no own class, name or outer, and queued under the package and the name
	// without its prefix letter.
	EXPECT_EQ(Class->GetClass(), nullptr);
	EXPECT_TRUE(Class->GetFName().IsNone());
	EXPECT_EQ(Class->GetOuter(), nullptr);
	// Asserted before back() is read, since without a new entry back() would show another class's
	// registration or have nothing to show.
	ASSERT_EQ(PendingRegistrations().size(), NumPendingBefore + 1);
	const FPendingRegistration& Queued = PendingRegistrations().back();
	EXPECT_EQ(Queued.Object, Class);
	EXPECT_EQ(FString(Queued.PackageName), FString(TESTS_PACKAGE));
	EXPECT_EQ(FString(Queued.Name), FString(TEXT("FactoryPlain")));
}

TEST(ClassFactoryTest, HooksBuildTheClassInPlaceAndTheVTableHookBuildsNothing)
{
	UClass* const Class = UHookedThing::StaticClass();
	const int32 NumBefore = UHookedThing::NumConstructed;
	// The initializer carries a null object, so the hook has no memory to build in and must leave
	// the counter alone.
	Class->ClassConstructor(FObjectInitializer(nullptr, Class, nullptr, NAME_None, RF_NoFlags));
	EXPECT_EQ(UHookedThing::NumConstructed, NumBefore);

	// The hook does not allocate. It builds in the memory named by the initializer, so the test
	// supplies a zeroed block of the class's size.
	void* const Memory = FMemory::Malloc(sizeof(UHookedThing));
	FMemory::Memzero(Memory, sizeof(UHookedThing));
	Class->ClassConstructor(FObjectInitializer(static_cast<UObject*>(Memory), Class, GetTransientPackage(),
	                                           FName(TEXT("TessavarinTestsHooked")), RF_Transient));
	UObject* const Built = static_cast<UObject*>(Memory);
	EXPECT_EQ(UHookedThing::NumConstructed, NumBefore + 1);
	// Class, name, outer and flags all come from the initializer; the fixture's constructor only
	// passes it on to UObject.
	EXPECT_EQ(Built->GetClass(), Class);
	EXPECT_EQ(Built->GetFName(), FName(TEXT("TessavarinTestsHooked")));
	EXPECT_EQ(Built->GetOuter(), GetTransientPackage());
	EXPECT_EQ(Built->GetFlags(), RF_Transient);
	delete Built;

	FVTableHelper Helper;
	EXPECT_EQ(Class->ClassVTableHelperCtorCaller(Helper), nullptr);
}

// The child's single getter call has to make three class objects. The trace gives the order in
// which their factories reached the last step: the within class, the parent, then the child
// itself.
TEST(ClassFactoryTest, MakesWithinThenParentDuringTheCallAndRegistersNativesLast)
{
	const int32 NumMadeBefore = NumClassObjectsMade();
	GNativesTrace.clear();

	UClass* const Child = UFactoryChild::StaticClass();
	EXPECT_EQ(GNativesTrace, "FactoryWithin FactoryParent FactoryChild ");
	// Three more means the within class, the parent and the child. UObject's class object exists
	// since start-up and does not count.
	EXPECT_EQ(NumClassObjectsMade(), NumMadeBefore + 3);

	// By its last step the factory had stored the class object, linked it and queued it.
	EXPECT_EQ(GChildNatives.StoredClass, Child);
	EXPECT_EQ(GChildNatives.WithinClass, UFactoryWithin::StaticClass());
	EXPECT_EQ(GChildNatives.SuperClass, UFactoryParent::StaticClass());
	EXPECT_TRUE(GChildNatives.bQueued);
	EXPECT_EQ(Child->ClassWithin, UFactoryWithin::StaticClass());
	EXPECT_EQ(Child->GetSuperClass(), UFactoryParent::StaticClass());
	// The getters called in the checks above found stored pointers and made nothing new.
	EXPECT_EQ(NumClassObjectsMade(), NumMadeBefore + 3);
}

TEST(ClassRegistrationTest, ForcedRegistrationCompletesTheClassAndItsParent)
{
	// The child is requested first. Its factory makes the parent as well, so both are queued
	// before either is registered.
	UClass* const Child = URegChild::StaticClass();
	UClass* const Parent = URegParent::StaticClass();
	ASSERT_TRUE(IsPending(Child));
	ASSERT_TRUE(IsPending(Parent));
	// The package must be absent here, or finding it afterwards would not show that registration
	// created it.
	ASSERT_EQ(FindPackage(nullptr, TEXT("/Script/TessavarinTestsRegistered")), nullptr);

	// Only the child is named, yet the loop below expects the parent to be complete too, because
	// the child takes flags and the configuration name from it.
	UObjectForceRegistration(Child);
	UPackage* const Package = FindPackage(nullptr, TEXT("/Script/TessavarinTestsRegistered"));
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(Package->GetPackageFlags(), uint32(PKG_CompiledIn));
	EXPECT_EQ(Package->GetOuter(), nullptr);

	const struct
	{
		const char* Label;
		UClass* Class;
		const TCHAR* Name;
	} Registered[] = {{"child", Child, TEXT("RegChild")}, {"parent", Parent, TEXT("RegParent")}};
	for (const auto& Case : Registered)
	{
		SCOPED_TRACE(Case.Label);
		EXPECT_FALSE(IsPending(Case.Class));
		EXPECT_EQ(Case.Class->GetClass(), UClass::StaticClass());
		EXPECT_EQ(Case.Class->GetOuter(), Package);
		EXPECT_EQ(Case.Class->GetName(), FString(Case.Name));
		// Finding the class by package and name shows that registration entered it where lookups
		// search, beyond setting its own fields.
		EXPECT_EQ(StaticFindObjectFast(UClass::StaticClass(), Package, FName(Case.Name)), Case.Class);
		EXPECT_EQ(Case.Class->GetConfigName(), FName(TEXT("TessavarinTestsRegConfig"), FNAME_Find));
	}
	// Needed beside the check in the loop: if the text had never been entered, the lookup there
	// would give NAME_None and would match a class left without a configuration name.
	EXPECT_EQ(Child->GetConfigName().ToString(), FString(TEXT("TessavarinTestsRegConfig")));
	// Of the parent's flags only the inheritable ones; all of its cast flags.
	EXPECT_EQ(Child->ClassFlags, CLASS_Intrinsic | CLASS_Native | CLASS_Config);
	// The parent's cast flags must stay as they were, which the next check covers; the union goes
	// down to the child only.
	EXPECT_EQ(Child->ClassCastFlags, RegChildCastFlags | RegParentCastFlags);
	EXPECT_EQ(Parent->ClassCastFlags, RegParentCastFlags);

	// Nothing is pending any more: a second forced registration changes nothing.
	const int32 NumObjects = GetNumObjects();
	UObjectForceRegistration(Child);
	EXPECT_EQ(GetNumObjects(), NumObjects);
	EXPECT_EQ(Child->GetOuter(), Package);
	EXPECT_EQ(Child->ClassFlags, CLASS_Intrinsic | CLASS_Native | CLASS_Config);
}

TEST(ClassRegistrationTest, ProcessingRegistrantsCompletesAllInOrderFindingOrCreatingTheirPackages)
{
	UPackage* const Existing = CreatePackage(nullptr, TEXT("/Script/TessavarinTestsExisting"));
	// A flag set beforehand shows that registration adds PKG_CompiledIn to an existing package and
	// does not overwrite what is there.
	Existing->SetPackageFlags(PKG_ServerSideOnly);
	ASSERT_EQ(FindPackage(nullptr, TEXT("/Script/TessavarinTestsQueued")), nullptr);
	// The order of these three calls is the order of the queue, which the comparison of the
	// package's contents relies on.
	UClass* const First = UQueuedFirst::StaticClass();
	UClass* const Second = UQueuedSecond::StaticClass();
	UClass* const Third = UQueuedThird::StaticClass();

	// Completes whatever is pending in the process, including classes that earlier tests queued
	// and left, so the list must be empty afterwards.
	UObjectProcessRegistrants();
	EXPECT_TRUE(PendingRegistrations().empty());
	UPackage* const Queued = FindPackage(nullptr, TEXT("/Script/TessavarinTestsQueued"));
	ASSERT_NE(Queued, nullptr);
	EXPECT_EQ(Queued->GetPackageFlags(), uint32(PKG_CompiledIn));
	EXPECT_EQ(Existing->GetPackageFlags(), uint32(PKG_ServerSideOnly | PKG_CompiledIn));
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Script/TessavarinTestsExisting")), Existing);

	std::vector<UObject*> InQueued;
	GetObjectsWithOuter(Queued, InQueued);
	// Compares order as well as content: First before Second, with nothing else in the package.
	// Third belongs to the other package and would show up here if the two were mixed up.
	EXPECT_EQ(InQueued, (std::vector<UObject*>{First, Second}));
	EXPECT_EQ(Third->GetOuter(), Existing);
	for (UClass* const Class : {First, Second, Third})
	{
		EXPECT_EQ(Class->GetClass(), UClass::StaticClass()) << *Class->GetName();
	}
	EXPECT_EQ(Third->GetName(), FString(TEXT("QueuedThird")));
}

TEST(DefaultObjectTest, IsMadeOnceAfterTheParentsAsDefaultUnderscoreName)
{
	UClass* const Child = UDefaultsChild::StaticClass();
	UClass* const Parent = UDefaultsParent::StaticClass();
	// A precondition: start-up has registered the class, so the default object can take over its
	// name and outer.
	ASSERT_EQ(Child->GetClass(), UClass::StaticClass());
	// Passing false asks without creating. Both checks must come before the plain
	// GetDefaultObject() call, which makes the object.
	EXPECT_EQ(Child->GetDefaultObject(false), nullptr);
	EXPECT_EQ(Parent->GetDefaultObjectIfExists(), nullptr);

	GDefaultsTrace.clear();
	UObject* const Default = Child->GetDefaultObject();
	ASSERT_NE(Default, nullptr);
	// The parent's default object is built first and writes one entry. Building the child's then
	// runs the parent's constructor, which writes the child's name, and the child's own
	// constructor, which writes it again with the suffix.
	EXPECT_EQ(GDefaultsTrace, "Default__DefaultsParent Default__DefaultsChild Default__DefaultsChild(child) ");
	EXPECT_EQ(Default->GetClass(), Child);
	EXPECT_EQ(Default->GetName(), FString(TEXT("Default__DefaultsChild")));
	EXPECT_EQ(Default->GetOuter(), Child->GetOuter());
	EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_TRUE(Default->HasAnyFlags(RF_ArchetypeObject));
	ASSERT_NE(Parent->GetDefaultObjectIfExists(), nullptr);
	EXPECT_EQ(Parent->GetDefaultObjectIfExists()->GetClass(), Parent);

	EXPECT_EQ(Child->GetDefaultObject(), Default);
	EXPECT_EQ(Child->GetDefaultObject(false), Default);
	// An unchanged trace shows that neither of the two repeated requests ran a constructor.
	EXPECT_EQ(GDefaultsTrace, "Default__DefaultsParent Default__DefaultsChild Default__DefaultsChild(child) ");
}

TEST(ClassTypeInfoTest, IsStoredAndAnswersWhetherTheClassIsAbstract)
{
	UClass Loose = MakeLooseClass(8);
	// The class object keeps the address it is given, so the type information is static and
	// outlives it.
	static TCppClassTypeInfo<TCppClassTypeTraits<UFactoryPlain>> ConcreteInfo;
	static TCppClassTypeInfo<TCppClassTypeTraits<FAbstractShape>> AbstractInfo;
	Loose.SetCppTypeInfo(&ConcreteInfo);
	EXPECT_EQ(Loose.GetCppTypeInfo(), &ConcreteInfo);
	EXPECT_FALSE(Loose.GetCppTypeInfo()->IsAbstract());
	// A second call replaces the stored pointer, so the answer changes from concrete to abstract
	// on the same class object.
	Loose.SetCppTypeInfo(&AbstractInfo);
	EXPECT_TRUE(Loose.GetCppTypeInfo()->IsAbstract());
}

TEST(ClassTypeInfoDeathTest, NullTypeInformationFailsTheAssertion)
{
	UClass Loose = MakeLooseClass(8);
	// The statement runs in a child process, where the failed assertion ends the program; the test
	// process goes on with Loose unchanged.
	EXPECT_EXIT(Loose.SetCppTypeInfo(nullptr), ExitedWithCode(FDebug::FatalExitCode),
	            MessageRegex::AssertionFailure("InCppTypeInfo", MessageRegex::Anywhere(), ""));
}

TEST(StaticLinkTest, RunsTheClassOwnLinkOncePerCallWithTheRelinkFlag)
{
	UClass Parent = MakeLooseClass(16);
	// Set by hand because the parent is never linked here. The child can only get its alignment of
	// 8 from this value.
	Parent.MinAlignment = 8;
	UTracedLinkClass Child(EC_StaticConstructor, 24, CLASS_Native, CASTCLASS_None, TEXT("Engine"), RF_NoFlags, nullptr,
	                       nullptr, &UObject::AddReferencedObjects);
	// The parent has to be in place before the first link, which reads the alignment from it.
	Child.SetSuperStruct(&Parent);

	// Called without an argument to pin the default, which must arrive as false.
	Child.StaticLink();
	Child.StaticLink(true);
	Child.StaticLink(false);
	EXPECT_EQ(Child.RelinkArguments, (std::vector<bool>{false, true, false}));
	EXPECT_EQ(Child.LinkCount, 3);
	EXPECT_EQ(Child.Archives.size(), 3u);
	EXPECT_EQ(Child.MinAlignment, 8);
	// Linking the child reads its parent but must not link it.
	EXPECT_EQ(Parent.LinkCount, 0);
}
