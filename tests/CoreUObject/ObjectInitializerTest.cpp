/*
 * Checks how the classes of an owner choose the class of a default sub-object that a base
 * constructor makes. A derived constructor adds its choice to the object initializer on the way to
 * its base constructor, so the most derived class chooses first and UOwnerBase creates "Comp"
 * last, from the choices recorded. The tests look at the recorded list by itself, with an
 * initializer that has no object, and at the components of owners made with NewObject. The death
 * tests cover a choice that conflicts with a later one, a choice made too late and a class that
 * does not fit the declared type.
 */
#include "FixtureClass.h"
#include "MessageRegex.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testing::ExitedWithCode;

namespace
{
#define TESTS_COMPONENT_CLASS(TClass, TSuperClass)                                                                     \
	class TClass : public TSuperClass                                                                                  \
	{                                                                                                                  \
		TESTS_FIXTURE_CLASS(TClass, TSuperClass, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)         \
		static void StaticRegisterNatives##TClass() {}                                                                 \
                                                                                                                       \
	public:                                                                                                            \
		TClass(const FObjectInitializer& ObjectInitializer) : TSuperClass(ObjectInitializer) {}                        \
	};                                                                                                                 \
	IMPLEMENT_CLASS(TClass, 0)

// The first three classes form one chain, so a later one is a legal choice where an earlier one is
// asked for. UCompOther stands outside the chain for the cases that must stop.
TESTS_COMPONENT_CLASS(UCompBase, UObject)
TESTS_COMPONENT_CLASS(UCompDerived, UCompBase)
TESTS_COMPONENT_CLASS(UCompMost, UCompDerived)
TESTS_COMPONENT_CLASS(UCompOther, UObject)

// The base of the owner classes makes its default sub-object "Comp" as a UCompBase; the classes below
// it choose in their initialization lists, before the base constructor runs.
class UOwnerBase : public UObject
{
	TESTS_FIXTURE_CLASS(UOwnerBase, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesUOwnerBase() {}

public:
	UOwnerBase(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
	{
		// By now the initialization lists of the derived classes have been evaluated, so their
		// choices are in place. UCompBase is both the class made when nobody chose and the type
		// that a chosen class must derive from.
		Comp = ObjectInitializer.CreateDefaultSubobject<UCompBase>(this, TEXT("Comp"));
	}
	// Stays null when a derived class asked for no sub-object, so it has to be checked before use.
	UCompBase* Comp = nullptr;
};
IMPLEMENT_CLASS(UOwnerBase, 0)

#define TESTS_OWNER_CLASS(TClass, TSuperClass, Setup)                                                                  \
	class TClass : public TSuperClass                                                                                  \
	{                                                                                                                  \
		TESTS_FIXTURE_CLASS(TClass, TSuperClass, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)         \
		static void StaticRegisterNatives##TClass() {}                                                                 \
                                                                                                                       \
	public:                                                                                                            \
		TClass(const FObjectInitializer& ObjectInitializer) : TSuperClass(ObjectInitializer Setup) {}                  \
	};                                                                                                                 \
	IMPLEMENT_CLASS(TClass, 0)

TESTS_OWNER_CLASS(UOwnerDerived, UOwnerBase, .SetDefaultSubobjectClass<UCompDerived>(TEXT("Comp")))
TESTS_OWNER_CLASS(UOwnerMost, UOwnerDerived, .SetDefaultSubobjectClass<UCompMost>(TEXT("Comp")))
TESTS_OWNER_CLASS(UOwnerSkips, UOwnerDerived, .DoNotCreateDefaultSubobject(TEXT("Comp")))
TESTS_OWNER_CLASS(UOwnerConflicting, UOwnerDerived, .SetDefaultSubobjectClass<UCompOther>(TEXT("Comp")))
TESTS_OWNER_CLASS(UOwnerWrongType, UOwnerBase, .SetDefaultSubobjectClass<UCompOther>(TEXT("Comp")))

// Chooses a class in its constructor's body, once the root constructor has run.
class UOwnerLate : public UOwnerBase
{
	TESTS_FIXTURE_CLASS(UOwnerLate, UOwnerBase, COMPILED_IN_FLAGS(0), CASTCLASS_None, TESTS_PACKAGE, UObject)
	static void StaticRegisterNativesUOwnerLate() {}

public:
	UOwnerLate(const FObjectInitializer& ObjectInitializer) : UOwnerBase(ObjectInitializer)
	{
		// UOwnerBase has already made "Comp" here, so the choice could have no effect. The engine
		// stops the program instead of ignoring it.
		ObjectInitializer.SetDefaultSubobjectClass<UCompDerived>(TEXT("Comp"));
	}
};
IMPLEMENT_CLASS(UOwnerLate, 0)

FObjectInitializer MakeInitializer()
{
	// With no object behind it, the initializer lets the tests record choices without constructing
	// an owner. It is also what makes the late-setup message say "NULL" in place of an object.
	return FObjectInitializer(nullptr, UObject::StaticClass(), nullptr, NAME_None, RF_NoFlags);
}

// The override list as "<name>=<class>" entries, "none" where no sub-object is to be made.
std::string Describe(const FObjectInitializer::FOverrides& Overrides)
{
	std::string Text;
	for (const FObjectInitializer::FOverrides::FOverride& Override : Overrides.GetEntries())
	{
		// A null class in an entry is the record of a wish for no sub-object and differs from
		// having no entry, which leaves the base's own class in force. Two entries read
		// "Other=none Comp=CompBase".
		Text += (Text.empty() ? "" : " ") + Override.Name.ToString().ToUtf8() + "=" +
		        (Override.Class ? Override.Class->GetName().ToUtf8() : std::string("none"));
	}
	return Text;
}

// The common end of the two late-setup messages; the tests put the object's path or "NULL" and the
// sub-object's name in front. It goes through MessageRegex::Literal because of its parentheses.
const std::string SetupPhaseMessage =
    ": Subobject class setup is only allowed in base class constructor call (in the initialization list)";
} // namespace

TEST(SubobjectOverrideTest, FirstChoicePerNameWinsAndLaterOnesAreDropped)
{
	// The chained calls stand for the initialization lists of a class hierarchy: the call on the
	// left is the most derived class's, the next one its base's. Where both name "Comp", the
	// second leaves no trace in the list.
	const struct
	{
		const char* Label;
		std::function<void(const FObjectInitializer&)> Choose;
		const char* Expected;
	} Cases[] = {
	    {"a derived class against a later base class",
	     [](const FObjectInitializer& X)
	     { X.SetDefaultSubobjectClass<UCompDerived>(TEXT("Comp")).SetDefaultSubobjectClass<UCompBase>(TEXT("Comp")); },
	     "Comp=CompDerived"},
	    {"the same class twice",
	     [](const FObjectInitializer& X)
	     { X.SetDefaultSubobjectClass<UCompBase>(TEXT("Comp")).SetDefaultSubobjectClass<UCompBase>(TEXT("Comp")); },
	     "Comp=CompBase"},
	    {"no sub-object against a later class",
	     [](const FObjectInitializer& X)
	     { X.DoNotCreateDefaultSubobject(TEXT("Comp")).SetDefaultSubobjectClass<UCompBase>(TEXT("Comp")); },
	     "Comp=none"},
	    {"a class against a later no sub-object",
	     [](const FObjectInitializer& X)
	     { X.SetDefaultSubobjectClass<UCompBase>(TEXT("Comp")).DoNotCreateDefaultSubobject(TEXT("Comp")); },
	     "Comp=CompBase"},
	    {"names apart, in the order chosen",
	     [](const FObjectInitializer& X)
	     { X.DoNotCreateDefaultSubobject(TEXT("Other")).SetDefaultSubobjectClass<UCompBase>(TEXT("Comp")); },
	     "Other=none Comp=CompBase"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		// A new initializer for each case, as recorded choices would otherwise carry over and win
		// against those of the next case.
		const FObjectInitializer Initializer = MakeInitializer();
		Case.Choose(Initializer);
		EXPECT_EQ(Describe(Initializer.GetSubobjectOverrides()), Case.Expected);
	}
}

TEST(SubobjectOverrideTest, DefaultSubobjectIsMadeAsTheMostDerivedChoiceOrNotAtAll)
{
	// UOwnerMost records CompMost, then UOwnerDerived's CompDerived is dropped, so the component
	// is a CompMost. UOwnerSkips works the same way: its refusal comes first and UOwnerDerived's
	// class cannot bring the component back.
	const struct
	{
		const char* Label;
		UClass* OwnerClass;
		UClass* ExpectedCompClass;
	} Cases[] = {
	    {"no choice", UOwnerBase::StaticClass(), UCompBase::StaticClass()},
	    {"one choice", UOwnerDerived::StaticClass(), UCompDerived::StaticClass()},
	    {"the more derived choice first", UOwnerMost::StaticClass(), UCompMost::StaticClass()},
	    {"no sub-object", UOwnerSkips::StaticClass(), nullptr},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		UOwnerBase* const Owner = NewObject<UOwnerBase>(GetTransientPackage(), Case.OwnerClass);
		std::vector<UObject*> Inner;
		// Looks at what really lies in the owner, beside the pointer it keeps. A component made
		// with the base's class and then replaced would show up here as a second object.
		GetObjectsWithOuter(Owner, Inner);
		if (Case.ExpectedCompClass == nullptr)
		{
			EXPECT_EQ(Owner->Comp, nullptr);
			EXPECT_TRUE(Inner.empty());
			// The remaining checks read through Comp, which is null in this case.
			continue;
		}
		ASSERT_NE(Owner->Comp, nullptr);
		EXPECT_EQ(Owner->Comp->GetClass(), Case.ExpectedCompClass);
		EXPECT_EQ(Owner->Comp->GetName(), FString(TEXT("Comp")));
		EXPECT_EQ(Owner->Comp->GetOuter(), Owner);
		EXPECT_TRUE(Owner->Comp->HasAnyFlags(RF_DefaultSubObject));
		EXPECT_EQ(Inner, std::vector<UObject*>{Owner->Comp});
	}
}

TEST(SubobjectOverrideDeathTest, EarlierChoiceNotDerivedFromTheLaterOneStops)
{
	// UOwnerConflicting records CompOther first, then UOwnerDerived asks for CompDerived. Dropping
	// the later choice is allowed just when the earlier one derives from it; CompOther does not,
	// so the program stops while the choices are still being recorded.
	EXPECT_EXIT(
	    NewObject<UOwnerBase>(GetTransientPackage(), UOwnerConflicting::StaticClass()),
	    ExitedWithCode(FDebug::FatalExitCode),
	    MessageRegex::FatalLog(MessageRegex::AnyCategory,
	                           MessageRegex::Literal("Class /Script/TessavarinTests.CompOther is not a legal override "
	                                                 "for component Comp because it does not derive from Class "
	                                                 "/Script/TessavarinTests.CompDerived."),
	                           MessageRegex::Anywhere()));
}

TEST(SubobjectOverrideDeathTest, SetupAfterTheRootConstructorStopsNamingTheObjectOrNull)
{
	// The message gives the class of the object, its path and the sub-object's name, so the owner
	// needs a fixed name here instead of a counted one.
	EXPECT_EXIT(
	    NewObject<UOwnerBase>(GetTransientPackage(), UOwnerLate::StaticClass(), FName(TEXT("LateOwner"))),
	    ExitedWithCode(FDebug::FatalExitCode),
	    MessageRegex::FatalLog(MessageRegex::AnyCategory,
	                           MessageRegex::Literal("OwnerLate /Engine/Transient.LateOwner.Comp" + SetupPhaseMessage),
	                           MessageRegex::Anywhere()));

	const auto SetupWithoutObject = []
	{
		const FObjectInitializer Initializer = MakeInitializer();
		// Puts the initializer by hand into the state that it has after the root constructor, as
		// no constructor runs here to do so.
		Initializer.EndSubobjectSetup();
		Initializer.DoNotCreateDefaultSubobject(TEXT("Comp"));
	};
	EXPECT_EXIT(SetupWithoutObject(), ExitedWithCode(FDebug::FatalExitCode),
	            MessageRegex::FatalLog(MessageRegex::AnyCategory,
	                                   MessageRegex::Literal("NULL.Comp" + SetupPhaseMessage),
	                                   MessageRegex::Anywhere()));
}

TEST(SubobjectOverrideDeathTest, ChosenClassMustDeriveFromTheDeclaredOne)
{
	// UOwnerWrongType derives straight from UOwnerBase, so there is no second choice to conflict
	// with and CompOther is recorded without complaint. The mismatch shows when the base
	// constructor asks for a UCompBase, hence a failed assertion and not the log message of the
	// conflicting case.
	EXPECT_EXIT(NewObject<UOwnerBase>(GetTransientPackage(), UOwnerWrongType::StaticClass()),
	            ExitedWithCode(FDebug::FatalExitCode),
	            MessageRegex::AssertionFailure(MessageRegex::Literal("OverrideClass->IsChildOf(ReturnType)"),
	                                           MessageRegex::Anywhere(), ""));
}
