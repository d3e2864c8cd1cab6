// The engine's character movement as the game's movement component builds on it: when the velocity
// computation of one step returns at once, what it computes otherwise, its avoidance step, and the
// movement update that walks and falls.

#include "Components/CapsuleComponent.h"
#include "CoreUObject.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// The expected values are computed from this same float, so tests can compare positions exactly
// where they repeat the engine's arithmetic.
constexpr float StepTime = 1.f / 60.f;
constexpr float Friction = 8.f;
constexpr float Braking = 2048.f;

// A character as the engine makes it, with its capsule and its movement component.
struct FCharacterUnderTest
{
	ACharacter* Character = nullptr;
	UCharacterMovementComponent* Movement = nullptr;

	FCharacterUnderTest()
	{
		// Made without a name, so that many characters can lie in the transient package at once.
		// Nothing here deletes them.
		Character = NewObject<ACharacter>(GetTransientPackage());
		Movement = Character->GetCharacterMovement();
	}
};

struct FCalcVelocityCase
{
	const char* Name;
	float DeltaTime;
	// A plain function pointer, so the lambdas in the tables may not capture anything.
	void (*Prepare)(FCharacterUnderTest& Test);
};

void PrepareNothing(FCharacterUnderTest&) {}

// The velocity that every case starts from.
const FVector StartVelocity(150.f, -40.f, 20.f);

// Prepares the character as the case says, then runs one step with input and avoidance on.
void RunCase(const FCalcVelocityCase& Case, FCharacterUnderTest& Test)
{
	// Preparation comes first, so a case cannot disturb the velocity and input set below. The
	// input makes a step that runs through change the velocity, and avoidance is switched on
	// because its step count tells whether the computation reached its end.
	Case.Prepare(Test);
	Test.Movement->Velocity = StartVelocity;
	Test.Movement->Acceleration = FVector(2048.f, 0.f, 0.f);
	Test.Movement->bUseRVOAvoidance = true;
	Test.Movement->CalcVelocity(Case.DeltaTime, Friction, true, Braking);
}

TEST(EngineCalcVelocityTest, ReturnsAtOnceWithoutDataUnderRootMotionForTooShortStepsAndForSimulatedProxies)
{
	// The step of 0.9e-6 s lies just under the limit, whose exact value belongs to the next test.
	// The step that is not a number needs its own case: comparisons with it are false, so a guard
	// of the form "less than the minimum" would let it through.
	const FCalcVelocityCase Cases[] = {
	    {"no updated component", StepTime,
	     [](FCharacterUnderTest& Test) { Test.Movement->UpdatedComponent = nullptr; }},
	    {"no character owner", StepTime, [](FCharacterUnderTest& Test) { Test.Movement->CharacterOwner = nullptr; }},
	    {"root motion", StepTime, [](FCharacterUnderTest& Test) { Test.Character->bPlayingRootMotion = true; }},
	    {"step just below 1e-6 s", 0.9e-6f, PrepareNothing},
	    {"zero step", 0.f, PrepareNothing},
	    {"negative step", -StepTime, PrepareNothing},
	    {"step not a number", std::numeric_limits<float>::quiet_NaN(), PrepareNothing},
	    {"simulated proxy", StepTime, [](FCharacterUnderTest& Test) { Test.Character->Role = ROLE_SimulatedProxy; }},
	};
	for (const FCalcVelocityCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new character for each case, as the preparations clear pointers and change roles for
		// good.
		FCharacterUnderTest Test;
		ASSERT_NE(Test.Movement, nullptr);
		RunCase(Case, Test);

		EXPECT_EQ(Test.Movement->Velocity, StartVelocity);
		// The velocity alone could be unchanged by chance; a count of zero shows that the
		// avoidance step was not reached either.
		EXPECT_EQ(Test.Movement->NumAvoidanceSteps, 0);
	}
}

TEST(EngineCalcVelocityTest, RunsThroughInEveryOtherCaseAndEndsWithOneAvoidanceStep)
{
	// The counterparts of the cases above. The limit itself is long enough for a step, and a
	// missing pawn owner does not stop the computation, whereas a missing character owner does.
	const FCalcVelocityCase Cases[] = {
	    {"authority", StepTime, PrepareNothing},
	    {"autonomous proxy", StepTime, [](FCharacterUnderTest& Test) { Test.Character->Role = ROLE_AutonomousProxy; }},
	    {"step of exactly 1e-6 s", UCharacterMovementComponent::MIN_TICK_TIME, PrepareNothing},
	    {"no pawn owner", StepTime, [](FCharacterUnderTest& Test) { Test.Movement->PawnOwner = nullptr; }},
	};
	for (const FCalcVelocityCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCharacterUnderTest Test;
		ASSERT_NE(Test.Movement, nullptr);
		RunCase(Case, Test);

		// Even the shortest step shows in this comparison: 2048 * 1e-6 adds about 0.002 to the 150
		// along X, well above the spacing of floats there, which is about 0.000015.
		EXPECT_NE(Test.Movement->Velocity, StartVelocity);
		EXPECT_EQ(Test.Movement->NumAvoidanceSteps, 1);
		EXPECT_EQ(Test.Movement->LastAvoidanceDeltaTime, Case.DeltaTime);
		// The avoidance step saw the velocity that the call left behind, so it comes after the
		// computation and nothing changes the velocity behind it.
		EXPECT_EQ(Test.Movement->LastAvoidanceVelocity, Test.Movement->Velocity);
	}
}

TEST(EngineCalcVelocityTest, AvoidanceStepLeavesTheVelocityAsTheComputationMadeIt)
{
	FCharacterUnderTest WithAvoidance;
	FCharacterUnderTest WithoutAvoidance;
	WithAvoidance.Movement->bUseRVOAvoidance = true;
	// Both characters get the same input in the same order, so the avoidance flag is the one
	// difference and the velocities can be compared exactly.
	for (FCharacterUnderTest* Test : {&WithAvoidance, &WithoutAvoidance})
	{
		Test->Movement->Velocity = FVector(120.f, 35.f, 0.f);
		Test->Movement->Acceleration = FVector(0.f, 2048.f, 0.f);
		Test->Movement->CalcVelocity(StepTime, Friction, false, Braking);
	}

	EXPECT_EQ(WithAvoidance.Movement->Velocity, WithoutAvoidance.Movement->Velocity);
	EXPECT_EQ(WithAvoidance.Movement->NumAvoidanceSteps, 1);
	EXPECT_EQ(WithoutAvoidance.Movement->NumAvoidanceSteps, 0);
}

TEST(EngineCalcVelocityTest, InputAcceleratesUpToTheMaximumSpeed)
{
	FCharacterUnderTest Test;
	UCharacterMovementComponent& Movement = *Test.Movement;
	Movement.Acceleration = FVector(2048.f, 0.f, 0.f);

	Movement.CalcVelocity(StepTime, Friction, false, Braking);
	// From rest, one step of full input gives 2048 / 60, about 34.13.
	EXPECT_NEAR(Movement.Velocity.X, 2048.f * StepTime, 1e-3f);

	float PreviousSpeed = Movement.Velocity.Size();
	for (int32 Step = 0; Step < 120; ++Step)
	{
		Movement.CalcVelocity(StepTime, Friction, false, Braking);
		const float Speed = Movement.Velocity.Size();
		// ASSERT and not EXPECT, so that the loop ends at the first bad step and does not repeat
		// the failure for the rest.
		ASSERT_GE(Speed, PreviousSpeed) << "step " << Step;
		ASSERT_LE(Speed, Movement.MaxWalkSpeed + 1e-3f) << "step " << Step;
		PreviousSpeed = Speed;
	}
	EXPECT_NEAR(Movement.Velocity.X, Movement.MaxWalkSpeed, 1e-2f);
	EXPECT_EQ(Movement.Velocity.Y, 0.f);
	EXPECT_EQ(Movement.Velocity.Z, 0.f);
}

TEST(EngineCalcVelocityTest, BrakesWithoutInputDownToRestWithoutReversing)
{
	FCharacterUnderTest Test;
	UCharacterMovementComponent& Movement = *Test.Movement;
	Movement.Velocity = FVector(300.f, 0.f, 0.f);

	Movement.CalcVelocity(StepTime, Friction, false, Braking);
	// Friction and braking deceleration together: 300 - (8 * 300 + 2048) / 60.
	EXPECT_NEAR(Movement.Velocity.X, 225.8667f, 1e-3f);

	// Braking alone takes about 34.13 per step, so the remaining 225.87 is gone after at most 7
	// steps. The other steps check that the velocity stays at rest and does not swing to the other
	// side.
	for (int32 Step = 0; Step < 60; ++Step)
	{
		Movement.CalcVelocity(StepTime, Friction, false, Braking);
		ASSERT_GE(Movement.Velocity.X, 0.f) << "step " << Step;
	}
	EXPECT_EQ(Movement.Velocity, FVector::ZeroVector);
}

TEST(EnginePerformMovementTest, WalkingKeepsTheVelocityHorizontalAndMovesTheCapsule)
{
	FCharacterUnderTest Test;
	UCharacterMovementComponent& Movement = *Test.Movement;
	USceneComponent* const Capsule = Test.Character->GetCapsuleComponent();
	Movement.SetMovementMode(MOVE_Walking);
	// Vertical velocity and vertical input are both set, so a zero Z afterwards shows that walking
	// drops the two of them.
	Movement.Velocity = FVector(0.f, 0.f, 250.f);
	Movement.Acceleration = FVector(2048.f, 0.f, 500.f);

	Movement.PerformMovement(StepTime);

	EXPECT_EQ(Movement.Velocity.Z, 0.f);
	EXPECT_GT(Movement.Velocity.X, 0.f);
	// The capsule starts at the origin and moves with the velocity that the step ends with, not
	// the one it began with.
	EXPECT_EQ(Capsule->RelativeLocation, Movement.Velocity * StepTime);
}

TEST(EnginePerformMovementTest, FallingAddsGravityAndKeepsTheHorizontalVelocity)
{
	FCharacterUnderTest Test;
	UCharacterMovementComponent& Movement = *Test.Movement;
	USceneComponent* const Capsule = Test.Character->GetCapsuleComponent();
	Movement.SetMovementMode(MOVE_Falling);
	Movement.Velocity = FVector(100.f, -20.f, 0.f);

	Movement.PerformMovement(StepTime);

	EXPECT_FLOAT_EQ(Movement.Velocity.Z, -980.f * StepTime);
	EXPECT_EQ(Movement.Velocity.X, 100.f);
	EXPECT_EQ(Movement.Velocity.Y, -20.f);
	// The fall uses the velocity after gravity: about -16.33 / 60, or -0.272 units. An average of
	// the old and new velocity would give half of that.
	EXPECT_EQ(Capsule->RelativeLocation, Movement.Velocity * StepTime);
}

TEST(EnginePerformMovementTest, PositionIsTheSumOfEachStepsVelocityTimesItsStep)
{
	FCharacterUnderTest Test;
	UCharacterMovementComponent& Movement = *Test.Movement;
	USceneComponent* const Capsule = Test.Character->GetCapsuleComponent();
	Movement.SetMovementMode(MOVE_Falling);
	Movement.Velocity = FVector(0.f, 0.f, 300.f);
	Movement.Acceleration = FVector(0.f, 2048.f, 0.f);

	FVector Expected = FVector::ZeroVector;
	for (int32 Step = 0; Step < 40; ++Step)
	{
		Movement.PerformMovement(StepTime);
		// Adds up step by step in the order of the updates, so that the rounding is the same and
		// the exact comparison below holds. A closed formula for the whole time would differ in
		// the last digits.
		Expected += Movement.Velocity * StepTime;
	}

	EXPECT_EQ(Capsule->RelativeLocation, Expected);
	// 40 steps of gravity take 300 units per second upwards to about -353.
	EXPECT_NEAR(Movement.Velocity.Z, 300.f - 980.f * 40.f * StepTime, 1e-2f);
	// The sideways velocity began at zero, so this distance comes from the input alone and shows
	// that it acts during a fall.
	EXPECT_GT(Capsule->RelativeLocation.Y, 0.f);
}
} // namespace
