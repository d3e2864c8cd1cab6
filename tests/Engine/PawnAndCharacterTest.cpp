// The engine's pawn and character as the game's character class builds on them: the velocity a pawn
// reports, what a character's construction makes, its tick settings, begin-play and input set-up.

#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "CoreUObject.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HAL/EngineMemory.h"

#include <gtest/gtest.h>

namespace
{
// Make is a plain function pointer, so the lambdas in the table must not capture anything. A
// case's pawn comes into being when the loop calls Make, not when the table is built.
struct FPawnVelocityCase
{
	const char* Name;
	APawn* (*Make)();
	FVector Expected;
};

// A character whose capsule and movement component report different velocities.
ACharacter* MakeMovingCharacter(bool bRootSimulatesPhysics)
{
	ACharacter* const Character = NewObject<ACharacter>(GetTransientPackage());
	UCapsuleComponent* const Capsule = Character->GetCapsuleComponent();
	Capsule->bSimulatingPhysics = bRootSimulatesPhysics;
	// The capsule and the movement component get different vectors, so the result shows which one
	// GetVelocity read: (1,2,3) is the capsule's, (4,5,6) the component's.
	Capsule->ComponentVelocity = FVector(1.f, 2.f, 3.f);
	Character->GetCharacterMovement()->Velocity = FVector(4.f, 5.f, 6.f);
	return Character;
}

TEST(EnginePawnTest, GetVelocityIsThePhysicsRootsElseTheMovementComponentsElseZero)
{
	// The lambdas that return an ACharacter need the written return type APawn*. Without it their
	// type would be a function returning ACharacter*, which does not convert to the type of Make.
	const FPawnVelocityCase Cases[] = {
	    {"root simulates physics", []() -> APawn* { return MakeMovingCharacter(true); }, FVector(1.f, 2.f, 3.f)},
	    {"root does not simulate physics", []() -> APawn* { return MakeMovingCharacter(false); },
	     FVector(4.f, 5.f, 6.f)},
	    {"character without movement component",
	     []() -> APawn*
	     {
		     ACharacter* const Character = MakeMovingCharacter(false);
		     // The capsule still holds (1,2,3) but does not simulate physics, so the expected zero
		     // shows that its velocity is no fallback when the movement component is gone.
		     Character->CharacterMovement = nullptr;
		     return Character;
	     },
	     FVector::ZeroVector},
	    {"pawn without components", []() { return NewObject<APawn>(GetTransientPackage()); }, FVector::ZeroVector},
	    {"pawn with a movement component among its sub-objects",
	     []()
	     {
		     APawn* const Pawn = NewObject<APawn>(GetTransientPackage());
		     // The component is tied to the pawn only by being created with it as outer; no field
		     // of the pawn is set here. GetVelocity therefore has to find it among the pawn's
		     // sub-objects.
		     NewObject<UCharacterMovementComponent>(Pawn)->Velocity = FVector(7.f, 8.f, 9.f);
		     return Pawn;
	     },
	     FVector(7.f, 8.f, 9.f)},
	};
	for (const FPawnVelocityCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const APawn* const Pawn = Case.Make();
		// The pawn is made before the first snapshot and the expectations come after the second,
		// so the difference covers GetVelocity alone. Allocations by Make or by GoogleTest would
		// otherwise spoil the count.
		const FMemoryStats Before = FMemory::GetStats();
		const FVector Velocity = Pawn->GetVelocity();
		const FMemoryStats After = FMemory::GetStats();
		EXPECT_EQ(Velocity, Case.Expected);
		// Every movement update reads it: finding the movement component allocates nothing.
		EXPECT_EQ(After.Allocations, Before.Allocations);
	}
}

TEST(EngineCharacterTest, ConstructionMakesTheCapsuleRootAndAMovementComponentThatMovesIt)
{
	ACharacter* const Character = NewObject<ACharacter>(GetTransientPackage());
	UCapsuleComponent* const Capsule = Character->GetCapsuleComponent();
	// This has to be an ASSERT: the test goes on to call GetOuter through the pointer, which must
	// not happen when it is null.
	ASSERT_NE(Capsule, nullptr);
	EXPECT_EQ(Character->RootComponent, Capsule);
	EXPECT_EQ(Capsule->GetOuter(), Character);

	UCharacterMovementComponent* const Movement = Character->CharacterMovement;
	ASSERT_NE(Movement, nullptr);
	EXPECT_EQ(Movement->GetClass(), UCharacterMovementComponent::StaticClass());
	// The same literal is checked against the object's name and the constant, so a change to
	// either one alone fails here.
	EXPECT_EQ(Movement->GetName(), TEXT("CharMoveComp"));
	EXPECT_EQ(ACharacter::CharacterMovementComponentName, FName(TEXT("CharMoveComp")));
	EXPECT_EQ(Movement->GetOuter(), Character);
	EXPECT_EQ(Movement->UpdatedComponent, Capsule);
	// PawnOwner and CharacterOwner are separate fields that must name the same character, and
	// UpdatedComponent must be its root capsule.
	EXPECT_EQ(Movement->PawnOwner, Character);
	EXPECT_EQ(Movement->CharacterOwner, Character);
	EXPECT_EQ(Character->GetMovementComponent(), Movement);
}

TEST(EngineCharacterTest, TickSettingsAreTheActorDefaults)
{
	const ACharacter* const Character = NewObject<ACharacter>(GetTransientPackage());
	const FActorTickFunction& Tick = Character->PrimaryActorTick;
	// The two flags differ on purpose of the defaults: start-enabled is true while can-ever-tick
	// is false, so a class that needs ticks has to turn on bCanEverTick itself.
	EXPECT_FALSE(Tick.bCanEverTick);
	EXPECT_TRUE(Tick.bStartWithTickEnabled);
	EXPECT_FALSE(Tick.bTickEvenWhenPaused);
	EXPECT_EQ(Tick.TickGroup, TG_PrePhysics);
}

TEST(EngineCharacterTest, BeginPlayReachesTheActorsOnce)
{
	ACharacter* const Character = NewObject<ACharacter>(GetTransientPackage());
	Character->DispatchBeginPlay();
	EXPECT_EQ(Character->NumBeginPlayCalls, 1);
	EXPECT_TRUE(Character->HasActorBegunPlay());
	// A second dispatch has to be ignored. The count stays at 1, so begin-play work is not
	// repeated.
	Character->DispatchBeginPlay();
	EXPECT_EQ(Character->NumBeginPlayCalls, 1);
}

TEST(EngineCharacterTest, PlayerInputSetUpTakesTheComponentAndBindsNothing)
{
	ACharacter* const Character = NewObject<ACharacter>(GetTransientPackage());
	UInputComponent* const Input = NewObject<UInputComponent>(Character);
	Character->SetupPlayerInputComponent(Input);
	EXPECT_EQ(Character->NumPlayerInputSetups, 1);
	EXPECT_EQ(Character->LastPlayerInputComponent, Input);
	EXPECT_EQ(Input->NumBindings, 0);
}

TEST(EngineCharacterDeathTest, PlayerInputSetUpWithoutAComponentFailsItsAssertion)
{
	ACharacter* const Character = NewObject<ACharacter>(GetTransientPackage());
	// EXPECT_EXIT runs the call in a child process, so the exit with code 3 does not end the test
	// program. The pattern accepts any folder and line number, but fixes the asserted expression
	// and the file name Character.cpp.
	EXPECT_EXIT(
	    Character->SetupPlayerInputComponent(nullptr), testing::ExitedWithCode(3),
	    "Fatal error: Assertion failed: PlayerInputComponent \\[File:[^]]*/Character\\.cpp\\] \\[Line: [0-9]+\\]");
}
} // namespace
