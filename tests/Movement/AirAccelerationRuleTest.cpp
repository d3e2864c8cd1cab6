// The game's air-acceleration rule, run through a character of the game's class. A simulated proxy's
// engine computation changes nothing, so the velocity the pawn reports is exactly the one each case sets.

#include "Components/CapsuleComponent.h"
#include "CoreUObject.h"
#include "GameFramework/Character.h"
#include "TessavarinCharacterParent.h"
#include "TessavarinMovementComponent.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
constexpr float StepTime = 1.f / 60.f;
constexpr float Friction = 8.f;
constexpr float Braking = 2048.f;
// The rule's results are known to two decimals.
constexpr float TwoDecimals = 0.005f;

// A character of the game's class and its movement component.
struct FGameCharacter
{
	ATessavarinCharacterParent* Character = nullptr;
	UTessavarinMovementComponent* Movement = nullptr;

	explicit FGameCharacter(ENetRole Role)
	{
		Character = NewObject<ATessavarinCharacterParent>(GetTransientPackage());
		Character->Role = Role;
		Movement = Cast<UTessavarinMovementComponent>(Character->GetCharacterMovement());
	}

	void Step(const FVector& Velocity, const FVector& Acceleration, float DeltaTime = StepTime)
	{
		Movement->Velocity = Velocity;
		Movement->Acceleration = Acceleration;
		Movement->CalcVelocity(DeltaTime, Friction, false, Braking);
	}
};

struct FRuleCase
{
	const char* Name;
	FVector V;
	FVector Acceleration;
	float DeltaTime;
	FVector Expected;
	float Tolerance;
};

TEST(AirAccelerationRuleTest, GivesTheKnownVelocitiesAndAlwaysThePawnsVerticalVelocity)
{
	const FRuleCase Cases[] = {
	    {"from rest, gain limited to the add speed", FVector(0.f, 0.f, 0.f), FVector(200.f, 0.f, 0.f), StepTime,
	     FVector(80.f, 0.f, 0.f), TwoDecimals},
	    {"from rest, half step, gain below the add speed", FVector(0.f, 0.f, 0.f), FVector(200.f, 0.f, 0.f),
	     1.f / 120.f, FVector(58.33f, 0.f, 0.f), TwoDecimals},
	    {"add speed 30", FVector(50.f, 0.f, 0.f), FVector(200.f, 0.f, 0.f), StepTime, FVector(80.f, 0.f, 0.f),
	     TwoDecimals},
	    {"sideways at 600, scaled back", FVector(600.f, 0.f, 0.f), FVector(0.f, 200.f, 0.f), StepTime,
	     FVector(594.74f, 79.30f, 0.f), TwoDecimals},
	    {"sideways at 600, quarter step", FVector(600.f, 0.f, 0.f), FVector(0.f, 200.f, 0.f), 1.f / 240.f,
	     FVector(599.29f, 29.13f, 0.f), TwoDecimals},
	    {"sideways at 60, squared length exactly 10000", FVector(60.f, 0.f, 0.f), FVector(0.f, 200.f, 0.f), StepTime,
	     FVector(60.f, 80.f, 0.f), TwoDecimals},
	    {"sideways at 61, scaled back", FVector(61.f, 0.f, 0.f), FVector(0.f, 200.f, 0.f), StepTime,
	     FVector(36.99f, 48.51f, 0.f), TwoDecimals},
	    {"sideways at 90, scaled back", FVector(90.f, 0.f, 0.f), FVector(0.f, 200.f, 0.f), StepTime,
	     FVector(67.27f, 59.79f, 0.f), TwoDecimals},
	    {"diagonal input, add speed negative", FVector(600.f, 0.f, 0.f), FVector(200.f, 200.f, 0.f), StepTime,
	     FVector(600.f, 0.f, 0.f), TwoDecimals},
	    {"input against the motion", FVector(300.f, 0.f, 0.f), FVector(-200.f, 0.f, 0.f), StepTime,
	     FVector(183.33f, 0.f, 0.f), TwoDecimals},
	    {"no input", FVector(300.f, -200.f, -50.f), FVector(0.f, 0.f, 0.f), StepTime, FVector(300.f, -200.f, -50.f),
	     TwoDecimals},
	    {"vertical input only", FVector(300.f, -200.f, -50.f), FVector(0.f, 0.f, 200.f), StepTime,
	     FVector(300.f, -200.f, -50.f), TwoDecimals},
	    {"falling, sideways input", FVector(0.f, 0.f, -400.f), FVector(0.f, 200.f, 0.f), StepTime,
	     FVector(0.f, 80.f, -400.f), TwoDecimals},
	    // The old speed is horizontal: a vertical velocity does not keep the result from being scaled back.
	    {"sideways at 600 while rising", FVector(600.f, 0.f, 250.f), FVector(0.f, 200.f, 0.f), StepTime,
	     FVector(594.74f, 79.30f, 250.f), TwoDecimals},
	    {"input below the normalisation tolerance", FVector(0.f, 0.f, 0.f), FVector(0.00005f, 0.f, 0.f), StepTime,
	     FVector(2.9e-7f, 0.f, 0.f), 0.05e-7f},
	    // w = 0.035 and a = min(w, 80) = 0.035; a step above 0.1 s makes the gain 0.175, limited to a:
	    // x = 0.00005 * 0.035.
	    {"input below the normalisation tolerance, long step", FVector(0.f, 0.f, 0.f), FVector(0.00005f, 0.f, 0.f),
	     0.5f, FVector(1.75e-6f, 0.f, 0.f), 0.005e-6f},
	    // s = 1e-6 is above the tolerance: d = (1, 0), w = 700, the gain of 116.67 limited to 80.
	    {"input just above the normalisation tolerance", FVector(0.f, 0.f, 0.f), FVector(0.001f, 0.f, 0.f), StepTime,
	     FVector(80.f, 0.f, 0.f), TwoDecimals},
	    {"horizontal input with a vertical part", FVector(0.f, 0.f, 0.f), FVector(200.f, 0.f, 200.f), StepTime,
	     FVector(80.f, 0.f, 0.f), TwoDecimals},
	    {"zero step", FVector(600.f, 0.f, 0.f), FVector(0.f, 200.f, 0.f), 0.f, FVector(600.f, 0.f, 0.f), TwoDecimals},
	};
	for (const FRuleCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FGameCharacter Game(ROLE_SimulatedProxy);
		ASSERT_NE(Game.Movement, nullptr);
		Game.Step(Case.V, Case.Acceleration, Case.DeltaTime);

		const FVector& Velocity = Game.Movement->Velocity;
		EXPECT_NEAR(Velocity.X, Case.Expected.X, Case.Tolerance);
		EXPECT_NEAR(Velocity.Y, Case.Expected.Y, Case.Tolerance);
		EXPECT_EQ(Velocity.Z, Case.V.Z);
		// Avoidance is off in every case.
		EXPECT_EQ(Game.Movement->NumAvoidanceSteps, 0);
	}
}

TEST(AirAccelerationRuleTest, AddSpeedThatIsNotANumberKeepsThePawnsVelocity)
{
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const FVector V(120.f, -30.f, 7.f);
	for (const FVector& Acceleration : {FVector(NaN, 0.f, 0.f), FVector(0.f, NaN, 0.f)})
	{
		SCOPED_TRACE(testing::Message() << "Acceleration " << Acceleration);
		FGameCharacter Game(ROLE_SimulatedProxy);
		Game.Step(V, Acceleration);
		EXPECT_EQ(Game.Movement->Velocity, V);
	}
}

TEST(AirAccelerationRuleTest, StartsFromThePawnsVelocityNotFromTheComponents)
{
	// The capsule simulates physics, so the pawn reports the capsule's velocity, not the component's.
	const FVector PawnVelocity(600.f, 0.f, 30.f);
	for (const ENetRole Role : {ROLE_SimulatedProxy, ROLE_Authority})
	{
		SCOPED_TRACE(Role == ROLE_Authority ? "authority" : "simulated proxy");
		FGameCharacter Game(Role);
		UCapsuleComponent* const Capsule = Game.Character->GetCapsuleComponent();
		ASSERT_NE(Capsule, nullptr);
		Capsule->bSimulatingPhysics = true;
		Capsule->ComponentVelocity = PawnVelocity;
		Game.Step(FVector(-100.f, 50.f, -7.f), FVector(0.f, 200.f, 0.f));

		// Sideways at 600, scaled back, with the pawn's z.
		const FVector& Velocity = Game.Movement->Velocity;
		EXPECT_NEAR(Velocity.X, 594.74f, TwoDecimals);
		EXPECT_NEAR(Velocity.Y, 79.30f, TwoDecimals);
		EXPECT_EQ(Velocity.Z, PawnVelocity.Z);
	}
}

struct FEngineStepCase
{
	const char* Name;
	EMovementMode Mode;
	FVector V;
	FVector Acceleration;
	float Friction;
	bool bFluid;
	float BrakingDeceleration;
};

// An authority's engine computation runs, so friction, fluid friction and braking shape the velocity that
// the rule starts from: the result is the rule applied to what the engine makes of the same arguments.
TEST(AirAccelerationRuleTest, EnginesComputationTakesTheArgumentsUnchanged)
{
	const FEngineStepCase Cases[] = {
	    {"walking, no input", MOVE_Walking, FVector(300.f, 0.f, 0.f), FVector::ZeroVector, 8.f, false, 2048.f},
	    {"walking, no input, fluid", MOVE_Walking, FVector(300.f, 0.f, 0.f), FVector::ZeroVector, 8.f, true, 1000.f},
	    {"walking, sideways input, fluid", MOVE_Walking, FVector(120.f, 35.f, 0.f), FVector(0.f, 2048.f, 0.f), 8.f,
	     true, 2048.f},
	    // Above the top speed the engine brakes even with input.
	    {"falling above the top speed, input along the motion", MOVE_Falling, FVector(900.f, 0.f, -200.f),
	     FVector(2048.f, 0.f, 0.f), 0.f, false, 0.f},
	    {"falling, no input, fluid", MOVE_Falling, FVector(200.f, -100.f, -300.f), FVector::ZeroVector, 0.5f, true,
	     350.f},
	};
	for (const FEngineStepCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UCharacterMovementComponent* const Engine =
		    NewObject<ACharacter>(GetTransientPackage())->GetCharacterMovement();
		FGameCharacter Game(ROLE_Authority);
		for (UCharacterMovementComponent* Movement : {Engine, static_cast<UCharacterMovementComponent*>(Game.Movement)})
		{
			Movement->SetMovementMode(Case.Mode);
			Movement->Velocity = Case.V;
			Movement->Acceleration = Case.Acceleration;
			Movement->CalcVelocity(StepTime, Case.Friction, Case.bFluid, Case.BrakingDeceleration);
		}
		ASSERT_NE(Engine->Velocity, Case.V);

		// The rule alone: a simulated proxy's engine computation changes nothing.
		FGameCharacter Rule(ROLE_SimulatedProxy);
		Rule.Step(Engine->Velocity, Case.Acceleration);

		EXPECT_EQ(Game.Movement->Velocity, Rule.Movement->Velocity);
		EXPECT_EQ(Game.Movement->NumAvoidanceSteps, 0);
	}
}

TEST(AirAccelerationRuleTest, WithoutPawnOwnerTheVelocityStaysAsTheEngineLeftIt)
{
	// The engine's computation returns at once: nothing changes and no avoidance step runs.
	FGameCharacter Proxy(ROLE_SimulatedProxy);
	Proxy.Movement->PawnOwner = nullptr;
	Proxy.Movement->bUseRVOAvoidance = true;
	const FVector V(150.f, -40.f, 20.f);
	Proxy.Step(V, FVector(0.f, 200.f, 0.f));
	EXPECT_EQ(Proxy.Movement->Velocity, V);
	EXPECT_EQ(Proxy.Movement->NumAvoidanceSteps, 0);

	// The engine's computation runs through: its result stands, with only its own avoidance step.
	FGameCharacter Game(ROLE_Authority);
	ACharacter* const Engine = NewObject<ACharacter>(GetTransientPackage());
	UCharacterMovementComponent* const EngineMovement = Engine->GetCharacterMovement();
	for (UCharacterMovementComponent* Movement :
	     {static_cast<UCharacterMovementComponent*>(Game.Movement), EngineMovement})
	{
		Movement->PawnOwner = nullptr;
		Movement->bUseRVOAvoidance = true;
		Movement->Velocity = V;
		Movement->Acceleration = FVector(0.f, 200.f, 0.f);
		Movement->CalcVelocity(StepTime, Friction, false, Braking);
	}
	EXPECT_EQ(Game.Movement->Velocity, EngineMovement->Velocity);
	EXPECT_EQ(Game.Movement->NumAvoidanceSteps, 1);
}

TEST(AirAccelerationRuleTest, AvoidanceRunsAfterTheEnginesComputationAndAgainAfterTheRule)
{
	FGameCharacter Game(ROLE_Authority);
	Game.Movement->bUseRVOAvoidance = true;
	// The engine takes the character from rest to 200/60; the rule then adds up to 80.
	Game.Step(FVector::ZeroVector, FVector(200.f, 0.f, 0.f));

	const FVector& Velocity = Game.Movement->Velocity;
	EXPECT_NEAR(Velocity.X, 80.f, TwoDecimals);
	EXPECT_EQ(Game.Movement->NumAvoidanceSteps, 2);
	EXPECT_EQ(Game.Movement->LastAvoidanceDeltaTime, StepTime);
	EXPECT_EQ(Game.Movement->LastAvoidanceVelocity, Velocity);
}

TEST(AirAccelerationRuleTest, AvoidanceRunsOnceAfterTheRuleWhenTheEnginesComputationReturnsAtOnce)
{
	FGameCharacter Game(ROLE_SimulatedProxy);
	Game.Movement->bUseRVOAvoidance = true;
	Game.Step(FVector(0.f, 0.f, -400.f), FVector(0.f, 200.f, 0.f));

	EXPECT_EQ(Game.Movement->NumAvoidanceSteps, 1);
	EXPECT_EQ(Game.Movement->LastAvoidanceDeltaTime, StepTime);
	// The step sees the final velocity, its vertical part already the pawn's.
	EXPECT_EQ(Game.Movement->LastAvoidanceVelocity, Game.Movement->Velocity);
	EXPECT_NEAR(Game.Movement->LastAvoidanceVelocity.Y, 80.f, TwoDecimals);
	EXPECT_EQ(Game.Movement->LastAvoidanceVelocity.Z, -400.f);
}

TEST(AirAccelerationRuleTest, CallThroughTheEnginesComponentTypeReachesTheRule)
{
	FGameCharacter Game(ROLE_SimulatedProxy);
	UCharacterMovementComponent* const Movement = Game.Character->GetCharacterMovement();
	Movement->Velocity = FVector::ZeroVector;
	Movement->Acceleration = FVector(200.f, 0.f, 0.f);
	Movement->CalcVelocity(StepTime, Friction, false, Braking);
	EXPECT_NEAR(Movement->Velocity.X, 80.f, TwoDecimals);
}

TEST(AirAccelerationRuleTest, CallsAllocateNothing)
{
	FGameCharacter Game(ROLE_Authority);
	Game.Movement->bUseRVOAvoidance = true;
	const FVector Inputs[] = {FVector(200.f, 0.f, 0.f), FVector(0.f, 200.f, 0.f), FVector(-200.f, 50.f, 0.f),
	                          FVector::ZeroVector};
	const FMemoryStats Before = FMemory::GetStats();
	for (int32 Call = 0; Call < 1000; ++Call)
	{
		Game.Movement->Acceleration = Inputs[Call % 4];
		Game.Movement->CalcVelocity(StepTime, Friction, false, Braking);
	}
	const FMemoryStats After = FMemory::GetStats();
	EXPECT_EQ(After.Allocations, Before.Allocations);
	EXPECT_EQ(After.Frees, Before.Frees);
	EXPECT_EQ(Game.Movement->NumAvoidanceSteps, 2000);
}
} // namespace
