// The game's movement component as a class: it is the engine's character movement component in all but
// its velocity rule, built and destroyed as one.

#include "CoreUObject.h"
#include "GameFramework/Character.h"
#include "TessavarinCharacterParent.h"
#include "TessavarinMovementComponent.h"

#include "ObjectTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Holds the game's movement component against the engine's own by creating both along the same
// route and comparing settings, interface results and size. The expected settings are read from a
// live engine object instead of being written down as constants, so they follow the engine's
// defaults. This helper serves both a component created alone and one created by a character.
// Destruction is tried through five base types, each time on a fresh object.
void ExpectSameMovementSettings(const UCharacterMovementComponent& Game, const UCharacterMovementComponent& Engine)
{
	EXPECT_EQ(Game.Velocity, Engine.Velocity);
	EXPECT_EQ(Game.Acceleration, Engine.Acceleration);
	EXPECT_EQ(Game.MovementMode, Engine.MovementMode);
	EXPECT_EQ(Game.MaxWalkSpeed, Engine.MaxWalkSpeed);
	EXPECT_EQ(Game.MaxAcceleration, Engine.MaxAcceleration);
	EXPECT_EQ(Game.GroundFriction, Engine.GroundFriction);
	EXPECT_EQ(Game.BrakingDecelerationWalking, Engine.BrakingDecelerationWalking);
	EXPECT_EQ(Game.BrakingDecelerationFalling, Engine.BrakingDecelerationFalling);
	EXPECT_EQ(Game.FallingLateralFriction, Engine.FallingLateralFriction);
	EXPECT_EQ(Game.GravityZ, Engine.GravityZ);
	EXPECT_EQ(Game.GravityScale, Engine.GravityScale);
	EXPECT_EQ(Game.AvoidanceUID, Engine.AvoidanceUID);
	EXPECT_EQ(Game.bUseRVOAvoidance, Engine.bUseRVOAvoidance);
	EXPECT_EQ(Game.NumAvoidanceSteps, Engine.NumAvoidanceSteps);
	EXPECT_EQ(Game.PrimaryComponentTick.bCanEverTick, Engine.PrimaryComponentTick.bCanEverTick);
	EXPECT_EQ(Game.PrimaryComponentTick.bStartWithTickEnabled, Engine.PrimaryComponentTick.bStartWithTickEnabled);
	EXPECT_EQ(Game.PrimaryComponentTick.TickGroup, Engine.PrimaryComponentTick.TickGroup);
	// Object flags depend on how an object was created, so a caller must pass two components made
	// the same way.
	EXPECT_EQ(Game.GetFlags(), Engine.GetFlags());
}

TEST(MovementComponentClassTest, NewComponentHoldsTheEnginesDefaults)
{
	const UTessavarinMovementComponent* const Game = NewObject<UTessavarinMovementComponent>(GetTransientPackage());
	const UCharacterMovementComponent* const Engine = NewObject<UCharacterMovementComponent>(GetTransientPackage());
	ExpectSameMovementSettings(*Game, *Engine);
	// The component was created straight in the transient package, so no character has given it an
	// owner or a component to move.
	EXPECT_EQ(Game->UpdatedComponent, nullptr);
	EXPECT_EQ(Game->PawnOwner, nullptr);
	EXPECT_EQ(Game->CharacterOwner, nullptr);
}

TEST(MovementComponentClassTest, CharactersComponentHoldsTheEnginesDefaults)
{
	const ATessavarinCharacterParent* const GameCharacter =
	    NewObject<ATessavarinCharacterParent>(GetTransientPackage());
	const ACharacter* const EngineCharacter = NewObject<ACharacter>(GetTransientPackage());
	// These components were created by their characters, so this also covers whatever a
	// character's construction sets on its component, which the test above cannot see.
	ExpectSameMovementSettings(*GameCharacter->GetCharacterMovement(), *EngineCharacter->GetCharacterMovement());
}

TEST(MovementComponentClassTest, ConstructorHookWithoutAnObjectTouchesNothing)
{
	ExpectConstructorHookWithoutObjectTouchesNothing(UTessavarinMovementComponent::StaticClass());
}

TEST(MovementComponentClassTest, OperationsOfTheInterfacesGiveTheBasesResults)
{
	UTessavarinMovementComponent* const Game = NewObject<UTessavarinMovementComponent>(GetTransientPackage());
	UCharacterMovementComponent* const Engine = NewObject<UCharacterMovementComponent>(GetTransientPackage());
	// The cast gives both list elements one type; without it the loop's initializer list could not
	// be deduced from two different pointer types.
	for (UCharacterMovementComponent* Movement : {static_cast<UCharacterMovementComponent*>(Game), Engine})
	{
		Movement->Velocity = FVector(10.f, -20.f, 30.f);
		// The setter is called through the interface, whose part of the object need not lie at its
		// start. The call has to find its way back to the component's own field.
		static_cast<IRVOAvoidanceInterface*>(Movement)->SetRVOAvoidanceUID(17);
	}

	IRVOAvoidanceInterface* const GameAvoidance = Game;
	IRVOAvoidanceInterface* const EngineAvoidance = Engine;
	EXPECT_EQ(GameAvoidance->GetRVOAvoidanceUID(), EngineAvoidance->GetRVOAvoidanceUID());
	// Equal ids alone would also result if neither setter did anything; the fixed 17 rules that
	// out.
	EXPECT_EQ(Game->AvoidanceUID, 17);
	EXPECT_EQ(GameAvoidance->GetVelocityForRVOConsideration(), EngineAvoidance->GetVelocityForRVOConsideration());

	const INetworkPredictionInterface* const GamePrediction = Game;
	const INetworkPredictionInterface* const EnginePrediction = Engine;
	EXPECT_EQ(GamePrediction->HasPredictionData_Client(), EnginePrediction->HasPredictionData_Client());
	EXPECT_EQ(GamePrediction->HasPredictionData_Server(), EnginePrediction->HasPredictionData_Server());

	const IInterface_AssetUserData* const GameUserData = Game;
	const IInterface_AssetUserData* const EngineUserData = Engine;
	EXPECT_EQ(GameUserData->GetNumAssetUserData(), EngineUserData->GetNumAssetUserData());
}

TEST(MovementComponentClassTest, SizeIsTheBasesAndTheClassObjectRegistersIt)
{
	// A data member added to the game's class would break this unless it fitted into the base's
	// padding.
	EXPECT_EQ(sizeof(UTessavarinMovementComponent), sizeof(UCharacterMovementComponent));
	// The class object keeps the size as int32, hence the cast, which avoids comparing signed with
	// unsigned.
	EXPECT_EQ(UTessavarinMovementComponent::StaticClass()->GetPropertiesSize(),
	          int32(sizeof(UCharacterMovementComponent)));
}

struct FDestructionCase
{
	const char* Name;
	// The static type in a delete expression is fixed at compile time, so each case brings its own
	// function. Lambdas without captures convert to this plain pointer.
	void (*Destroy)(UTessavarinMovementComponent* Object);
};

TEST(MovementComponentClassTest, DestructionThroughAnyBaseFreesTheWholeObjectOnce)
{
	const FDestructionCase Cases[] = {
	    {"UObject", [](UTessavarinMovementComponent* Object) { delete static_cast<UObject*>(Object); }},
	    {"UCharacterMovementComponent",
	     [](UTessavarinMovementComponent* Object) { delete static_cast<UCharacterMovementComponent*>(Object); }},
	    {"IInterface_AssetUserData",
	     [](UTessavarinMovementComponent* Object) { delete static_cast<IInterface_AssetUserData*>(Object); }},
	    {"IRVOAvoidanceInterface",
	     [](UTessavarinMovementComponent* Object) { delete static_cast<IRVOAvoidanceInterface*>(Object); }},
	    {"INetworkPredictionInterface",
	     [](UTessavarinMovementComponent* Object) { delete static_cast<INetworkPredictionInterface*>(Object); }},
	};
	for (const FDestructionCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case consumes its object, so a new one is made every time. Deleting through an
		// interface works only by way of a virtual destructor, which finds the whole object from a
		// pointer that may lie inside it.
		ExpectDestroyedOnceFromStart(NewObject<UTessavarinMovementComponent>(GetTransientPackage()), Case.Destroy);
	}
}
} // namespace
