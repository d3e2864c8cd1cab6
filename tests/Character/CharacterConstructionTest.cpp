// What the construction of a character of the game's class makes: the game's movement component as its
// one movement sub-object, a tick that is allowed, and the choices of more derived classes honoured.

#include "Components/CapsuleComponent.h"
#include "CoreUObject.h"
#include "GameFramework/Character.h"
#include "TessavarinCharacterParent.h"
#include "TessavarinMovementComponent.h"

#include "ObjectTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

// A movement component that a more derived character may choose in place of the game's.
class UTessavarinTestMovementComponent : public UTessavarinMovementComponent
{
	// These macros write out by hand the class declaration that the engine's header tool normally
	// generates. DECLARE_CLASS also supplies Super and StaticClass(), which the constructor and
	// the tests use, and the empty StaticRegisterNatives function has to exist because the class
	// implementation refers to it by that exact name.
	DECLARE_CLASS(UTessavarinTestMovementComponent, UTessavarinMovementComponent, COMPILED_IN_FLAGS(0), CASTCLASS_None,
	              TEXT("/Script/TessavarinTests"), NO_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTessavarinTestMovementComponent)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UTessavarinTestMovementComponent)
	static void StaticRegisterNativesUTessavarinTestMovementComponent() {}

public:
	// Passes the initializer on unchanged, so this component differs from the game's in its class
	// alone, which is what the tests compare.
	UTessavarinTestMovementComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
};
// Nothing registers this class at program start, so a test has to call RegisteredClass() on it
// before it constructs an object that uses it.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UTessavarinTestMovementComponent)

// Declares a character class derived from the game's whose constructor first makes the given choice
// for the movement sub-object.
#define DECLARE_TEST_HERO(TClass, SubobjectChoice)                                                                     \
	class TClass : public ATessavarinCharacterParent                                                                   \
	{                                                                                                                  \
		DECLARE_CLASS(TClass, ATessavarinCharacterParent, COMPILED_IN_FLAGS(0), CASTCLASS_None,                        \
		              TEXT("/Script/TessavarinTests"), NO_API)                                                         \
		DECLARE_WITHIN(UObject)                                                                                        \
		DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass)                                                     \
		DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(TClass)                                                                   \
		static void StaticRegisterNatives##TClass() {}                                                                 \
                                                                                                                       \
	public:                                                                                                            \
		TClass(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer.SubobjectChoice) {}              \
	};                                                                                                                 \
	IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass)

DECLARE_TEST_HERO(ATessavarinTestHeroWithOwnMovement, SetDefaultSubobjectClass<UTessavarinTestMovementComponent>(
                                                          ACharacter::CharacterMovementComponentName))
DECLARE_TEST_HERO(ATessavarinTestHeroWithEngineMovement,
                  SetDefaultSubobjectClass<UCharacterMovementComponent>(ACharacter::CharacterMovementComponentName))
DECLARE_TEST_HERO(ATessavarinTestHeroWithoutMovement,
                  DoNotCreateDefaultSubobject(ACharacter::CharacterMovementComponentName))

namespace
{
// The class object of a fixture class, registered so that it has its name and package.
template <class T> UClass* RegisteredClass()
{
	// StaticClass() makes the class object on its first call and returns the same one afterwards,
	// so tests may ask for a class again and compare the pointers.
	UClass* const Class = T::StaticClass();
	UObjectForceRegistration(Class);
	return Class;
}

// Collects the movement components among the objects inside the character. The CharacterMovement
// pointer shows only one component; counting the sub-objects also reveals a second one created
// beside it.
std::vector<UObject*> MovementComponentsOf(const ACharacter* Character)
{
	std::vector<UObject*> SubObjects;
	GetObjectsWithOuter(Character, SubObjects);
	std::vector<UObject*> Movements;
	for (UObject* SubObject : SubObjects)
	{
		// The test is against the base of all movement components, so one of the engine's own
		// class is counted as well as one of the game's.
		if (SubObject->IsA(UMovementComponent::StaticClass()))
		{
			Movements.push_back(SubObject);
		}
	}
	return Movements;
}

// One row of the construction test. The class comes from a function, so it is looked up or made
// only when its row runs; a lambda without captures converts to this pointer type.
struct FConstructionCase
{
	const char* Name;
	UClass* (*GetClass)();
};

// Stands for a class made in the editor: a child of the game's character without a C++ constructor
// of its own, named with the "_C" ending that the engine gives to classes generated from
// blueprints.
UClass* ContentHeroClass()
{
	// Kept in a static so that the package and the class are made once, however often the function
	// is called.
	static UClass* const Class =
	    NewContentClass(ATessavarinCharacterParent::StaticClass(),
	                    CreatePackage(nullptr, TEXT("/Game/Characters/BP_Hero")), FName(TEXT("BP_Hero_C")));
	return Class;
}

TEST(CharacterConstructionTest, GameAndContentCharactersGetTheGamesMovementComponentAndMayTick)
{
	const FConstructionCase Cases[] = {
	    {"game class", []() { return ATessavarinCharacterParent::StaticClass(); }},
	    {"content class", ContentHeroClass},
	};
	// A plain engine character supplies the expected tick settings, so the test need not repeat
	// the engine's defaults.
	const ACharacter* const EngineCharacter = NewObject<ACharacter>(GetTransientPackage());
	for (const FConstructionCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* const Class = Case.GetClass();
		// Fatal to the test, because the NewObject call below returns a pointer to the game's
		// class and needs a class derived from it.
		ASSERT_TRUE(Class->IsChildOf(ATessavarinCharacterParent::StaticClass()));
		const ATessavarinCharacterParent* const Character =
		    NewObject<ATessavarinCharacterParent>(GetTransientPackage(), Class);
		EXPECT_EQ(Character->GetClass(), Class);

		const std::vector<UObject*> Movements = MovementComponentsOf(Character);
		// The size is asserted before Movements[0] is read. A component added next to the
		// engine's, instead of replacing its class, would make the count 2.
		ASSERT_EQ(Movements.size(), 1u);
		EXPECT_EQ(Movements[0], Character->CharacterMovement);
		EXPECT_EQ(Movements[0]->GetClass(), UTessavarinMovementComponent::StaticClass());
		// The sub-object keeps the engine's name for it. More derived classes use that name to
		// make their choice, so another name would put the component out of their reach.
		EXPECT_EQ(Movements[0]->GetName(), TEXT("CharMoveComp"));
		// The links to capsule and pawn must already stand after construction alone: the character
		// is in the transient package and has not been spawned into a world.
		EXPECT_EQ(Character->CharacterMovement->UpdatedComponent, Character->GetCapsuleComponent());
		EXPECT_EQ(Character->CharacterMovement->PawnOwner, Character);

		const FActorTickFunction& Tick = Character->PrimaryActorTick;
		const FActorTickFunction& EngineTick = EngineCharacter->PrimaryActorTick;
		// Only the permission to tick has a fixed expected value. The start state, the behaviour
		// while paused and the tick group must equal those of the engine's character.
		EXPECT_TRUE(Tick.bCanEverTick);
		EXPECT_EQ(Tick.bStartWithTickEnabled, EngineTick.bStartWithTickEnabled);
		EXPECT_EQ(Tick.bTickEvenWhenPaused, EngineTick.bTickEvenWhenPaused);
		EXPECT_EQ(Tick.TickGroup, EngineTick.TickGroup);
	}
}

TEST(CharacterConstructionTest, MoreDerivedClassesChoiceOfMovementComponentComesFirst)
{
	// Comes before any hero is constructed, since constructing one creates a component of this
	// class.
	RegisteredClass<UTessavarinTestMovementComponent>();

	// The hero's constructor records its choice on the initializer before the game's constructor
	// receives it. The game's later choice for the same name must then leave the earlier one in
	// place.
	const ATessavarinCharacterParent* const WithOwn = NewObject<ATessavarinCharacterParent>(
	    GetTransientPackage(), RegisteredClass<ATessavarinTestHeroWithOwnMovement>());
	ASSERT_NE(WithOwn->CharacterMovement, nullptr);
	EXPECT_EQ(WithOwn->CharacterMovement->GetClass(), UTessavarinTestMovementComponent::StaticClass());
	EXPECT_EQ(MovementComponentsOf(WithOwn).size(), 1u);
	EXPECT_TRUE(WithOwn->PrimaryActorTick.bCanEverTick);

	// Asking for no movement component is a choice too: the game's class does not put one back.
	const ATessavarinCharacterParent* const Without = NewObject<ATessavarinCharacterParent>(
	    GetTransientPackage(), RegisteredClass<ATessavarinTestHeroWithoutMovement>());
	// A null pointer alone could hide a component that was created but not assigned, so the
	// sub-objects are searched as well.
	EXPECT_EQ(Without->CharacterMovement, nullptr);
	EXPECT_TRUE(MovementComponentsOf(Without).empty());
	EXPECT_TRUE(Without->PrimaryActorTick.bCanEverTick);
}

// The engine's component class would satisfy ACharacter, but the game's constructor asks for its
// own component class under the same name. The earlier choice is not derived from that, so
// construction ends the process with a fatal message.
TEST(CharacterConstructionDeathTest, EarlierChoiceNotDerivedFromTheGamesComponentStops)
{
	UClass* const Class = RegisteredClass<ATessavarinTestHeroWithEngineMovement>();
	// The construction runs in a child process, which leaves the test program alive. The dots of
	// the class paths are escaped because the expected text is a regular expression.
	EXPECT_EXIT(
	    NewObject<ATessavarinCharacterParent>(GetTransientPackage(), Class), testing::ExitedWithCode(3),
	    "LogUObjectGlobals: Fatal: Class /Script/Engine\\.CharacterMovementComponent is not a legal override for "
	    "component CharMoveComp because it does not derive from "
	    "Class /Script/tessavarin\\.TessavarinMovementComponent\\.\n");
}

TEST(CharacterConstructionTest, ConstructorHookWithoutAnObjectTouchesNothing)
{
	ExpectConstructorHookWithoutObjectTouchesNothing(ATessavarinCharacterParent::StaticClass());
}
} // namespace
