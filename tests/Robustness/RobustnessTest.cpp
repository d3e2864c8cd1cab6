// The game's velocity rule where single precision runs out: squares and sums that overflow, huge and
// non-finite inputs, denormals. Whatever the input, z is the pawn's, bit for bit; for finite inputs
// the velocity stays finite and no faster than the larger of the pawn's horizontal speed and 100.

#include "CoreMinimal.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "TessavarinCharacterParent.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace
{
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Step = 1.f / 60.f;

struct FRuleCase
{
	const char* Name;
	FVector V;
	FVector Acceleration;
	float DeltaTime;
};

uint32_t Bits(float Value)
{
	uint32_t Result;
	std::memcpy(&Result, &Value, sizeof(Result));
	return Result;
}

float FromBits(uint32_t Value)
{
	float Result;
	std::memcpy(&Result, &Value, sizeof(Result));
	return Result;
}

class RobustnessTest : public testing::Test
{
protected:
	void SetUp() override
	{
		ATessavarinCharacterParent* const Character = NewObject<ATessavarinCharacterParent>(GetTransientPackage());
		// The engine's own computation returns at once, so the pawn reports exactly the velocity set here.
		Character->Role = ROLE_SimulatedProxy;
		Movement = Character->GetCharacterMovement();
		ASSERT_NE(Movement, nullptr);
	}

	// Runs CalcVelocity as the engine's movement modes do, through the engine's class.
	FVector Run(const FRuleCase& Case)
	{
		Movement->Velocity = Case.V;
		Movement->Acceleration = Case.Acceleration;
		UCharacterMovementComponent* const Base = Movement;
		Base->CalcVelocity(Case.DeltaTime, 0.f, false, 0.f);
		return Movement->Velocity;
	}

	// z kept bit for bit always; a finite, bounded velocity when every input is finite.
	static void ExpectSound(const FRuleCase& Case, const FVector& Result)
	{
		EXPECT_EQ(Bits(Result.Z), Bits(Case.V.Z)) << "z of Velocity " << Result.Z << ", of the pawn " << Case.V.Z;
		const float Inputs[] = {
		    Case.V.X,      Case.V.Y, Case.V.Z, Case.Acceleration.X, Case.Acceleration.Y, Case.Acceleration.Z,
		    Case.DeltaTime};
		if (!std::all_of(std::begin(Inputs), std::end(Inputs), [](float Value) { return std::isfinite(Value); }))
		{
			return;
		}
		EXPECT_TRUE(std::isfinite(Result.X) && std::isfinite(Result.Y)) << "Velocity " << Result;
		const double OldSpeed = std::hypot(double(Case.V.X), double(Case.V.Y));
		const double Limit = std::max(OldSpeed, 100.0) * (1.0 + 1e-5);
		EXPECT_LE(std::hypot(double(Result.X), double(Result.Y)), Limit) << "Velocity " << Result;
	}

	UCharacterMovementComponent* Movement = nullptr;
};

// Beyond about 1.8e19 the squares of a speed overflow, so the old speed is infinite and nothing is scaled
// back; the input then turns nothing it cannot represent, and the velocity stays finite.
TEST_F(RobustnessTest, HugeVelocityWhoseSquaresOverflow)
{
	struct FCase
	{
		FRuleCase Rule;
		float ExpectedX;
		float ExpectedY;
	};
	const FCase Cases[] = {
	    // Sideways: the gain of 80 adds to y, x is far too large to notice anything.
	    {{"sideways input", FVector(2e19f, 0.f, 5.f), FVector(0.f, 200.f, 0.f), Step}, 2e19f, 80.f},
	    // Against the motion: the dot product overflows to -inf, so the add speed is +inf; the braking
	    // gain of 116.67 is below the precision of V.
	    {{"input against the motion", FVector(-3e38f, -3e38f, -1.f), FVector(200.f, 200.f, 0.f), Step}, -3e38f, -3e38f},
	    // Along the motion: the dot product overflows to +inf, the add speed is -inf, nothing is added.
	    {{"input along the motion", FVector(3e38f, 3e38f, 2.f), FVector(200.f, 200.f, 0.f), Step}, 3e38f, 3e38f},
	    {{"largest finite speed", FVector(FLT_MAX, -FLT_MAX, 0.f), FVector(0.f, 200.f, 0.f), Step}, FLT_MAX, -FLT_MAX},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Rule.Name);
		const FVector Result = Run(Case.Rule);
		ExpectSound(Case.Rule, Result);
		EXPECT_EQ(Result.X, Case.ExpectedX);
		EXPECT_EQ(Result.Y, Case.ExpectedY);
	}
}

// With huge velocities and a huge step the gain can reach the huge add speed, and then V + d * g
// overflows in a component: the finite pawn velocity is kept instead of an infinite one.
TEST_F(RobustnessTest, SumsThatOverflowKeepThePawnVelocity)
{
	const FRuleCase Cases[] = {
	    {"input across the motion, huge step", FVector(3e38f, -3e38f, 7.f), FVector(100.f, 173.2f, 0.f), 1e35f},
	    {"both components overflow", FVector(-3e38f, -2.51084061e38f, 2.77e-17f), FVector(120.f, 30.f, 3e38f), 3e38f},
	    {"one component overflows", FVector(3.39615136e38f, 3.39615136e38f, 3.39615136e38f),
	     FVector(-903.945435f, 343.614014f, 3.39615136e38f), 3.39615136e38f},
	};
	for (const FRuleCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FVector Result = Run(Case);
		ExpectSound(Case, Result);
		EXPECT_EQ(Result.X, Case.V.X);
		EXPECT_EQ(Result.Y, Case.V.Y);
	}
}

// w * DeltaTime * 10 overflows to +inf for a huge step: the gain is then the add speed, exactly as for any
// step long enough to reach it. A huge negative step gains nothing.
TEST_F(RobustnessTest, HugeDeltaTimeWhoseGainOverflows)
{
	const FRuleCase LongSteps[] = {
	    {"from rest, 1e37 s", FVector(0.f, 0.f, -400.f), FVector(0.f, 200.f, 0.f), 1e37f},
	    {"from rest, largest step", FVector(0.f, 0.f, -400.f), FVector(0.f, 200.f, 0.f), FLT_MAX},
	    {"from rest, infinite step", FVector(0.f, 0.f, -400.f), FVector(0.f, 200.f, 0.f), Inf},
	    {"fast strafe, largest step", FVector(600.f, 0.f, 0.f), FVector(0.f, 200.f, 0.f), FLT_MAX},
	    {"braking, largest step", FVector(300.f, 0.f, 0.f), FVector(-200.f, 0.f, 0.f), FLT_MAX},
	};
	for (const FRuleCase& Case : LongSteps)
	{
		SCOPED_TRACE(Case.Name);
		const FVector Result = Run(Case);
		ExpectSound(Case, Result);
		// One second is long enough for a gain of 7000, more than any add speed here.
		const FVector OneSecond = Run({Case.Name, Case.V, Case.Acceleration, 1.f});
		EXPECT_EQ(Result, OneSecond);
	}
	EXPECT_EQ(Run(LongSteps[0]), FVector(0.f, 80.f, -400.f));
	EXPECT_EQ(Run(LongSteps[4]), FVector(-80.f, 0.f, 0.f));

	const FRuleCase NegativeSteps[] = {
	    {"largest negative step", FVector(600.f, 0.f, 3.f), FVector(0.f, 200.f, 0.f), -FLT_MAX},
	    {"negative infinite step", FVector(600.f, 0.f, 3.f), FVector(0.f, 200.f, 0.f), -Inf},
	};
	for (const FRuleCase& Case : NegativeSteps)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Run(Case), Case.V);
	}

	// A step that is not a number still leaves a bounded velocity with the pawn's z.
	const FRuleCase NaNStep = {"step not a number", FVector(0.f, 0.f, -400.f), FVector(0.f, 200.f, 0.f), NaN};
	const FVector Result = Run(NaNStep);
	EXPECT_EQ(Bits(Result.Z), Bits(NaNStep.V.Z));
	EXPECT_LE(std::hypot(double(Result.X), double(Result.Y)), 100.0);
	// The gain w * DeltaTime * 10 is not a number, so Min(g, a) gives the add speed of 80 and Max(80, 0)
	// keeps it: from rest, 80 sideways.
	EXPECT_EQ(Result, FVector(0.f, 80.f, -400.f));
}

// Both normalisations with huge inputs. An input whose squared length overflows has an infinite square
// sum, the inverse square root of infinity is not a number (0 * inf in its refinement), so the add speed
// is not a number and nothing is added. A large but finite square sum still normalises, even where the
// refinement's r * r is denormal, in the wish direction and in the scale-back alike.
TEST_F(RobustnessTest, HugeInputsInBothNormalisations)
{
	const FRuleCase Overflowing[] = {
	    {"input of 3e38 on both axes", FVector(0.f, 0.f, 1.f), FVector(3e38f, 3e38f, 0.f), Step},
	    {"input of 2e19 on y", FVector(600.f, 0.f, -2.f), FVector(0.f, 2e19f, 0.f), Step},
	    {"largest input", FVector(-50.f, 20.f, 0.f), FVector(-FLT_MAX, FLT_MAX, 0.f), Step},
	};
	for (const FRuleCase& Case : Overflowing)
	{
		SCOPED_TRACE(Case.Name);
		const FVector Result = Run(Case);
		ExpectSound(Case, Result);
		EXPECT_EQ(Result, Case.V);
	}

	struct FFiniteCase
	{
		FRuleCase Rule;
		float ExpectedX;
		float ExpectedY;
	};
	const FFiniteCase Finite[] = {
	    {{"input of 1.8e19 on x", FVector::ZeroVector, FVector(1.8e19f, 0.f, 0.f), Step}, 80.f, 0.f},
	    {{"input of 1e19 on both axes", FVector::ZeroVector, FVector(1e19f, 1e19f, 0.f), Step},
	     56.5685425f,
	     56.5685425f},
	};
	for (const FFiniteCase& Case : Finite)
	{
		SCOPED_TRACE(Case.Rule.Name);
		const FVector Result = Run(Case.Rule);
		ExpectSound(Case.Rule, Result);
		EXPECT_NEAR(Result.X, Case.ExpectedX, 1e-4f);
		EXPECT_NEAR(Result.Y, Case.ExpectedY, 1e-4f);
	}

	// n's squared length of 1.1e38 rounds above the old speed's square, so it is scaled back through an
	// inverse square root whose r * r is denormal: the speed stays the old one.
	const FRuleCase ScaledBack = {"scale-back of a speed of 1.06e19", FVector(0x1.e848a4p+62f, 0x1.45f4bp+62f, 9.f),
	                              FVector(-0x1.2bb514p+7f, 0x1.08e816p+7f, 0.f), 0x1p+26f};
	const FVector Result = Run(ScaledBack);
	ExpectSound(ScaledBack, Result);
	const double OldSpeed = std::hypot(double(ScaledBack.V.X), double(ScaledBack.V.Y));
	EXPECT_NEAR(std::hypot(double(Result.X), double(Result.Y)) / OldSpeed, 1.0, 1e-6);
}

// An input that is not a number or infinite in x or y gives an add speed that is not a number: nothing is
// added. Its z is not used, whatever it is.
TEST_F(RobustnessTest, NonFiniteAccelerationAddsNothing)
{
	const FRuleCase Cases[] = {
	    {"x not a number", FVector(600.f, 0.f, -50.f), FVector(NaN, 0.f, 0.f), Step},
	    {"y not a number", FVector(0.f, 0.f, 0.f), FVector(0.f, NaN, 0.f), Step},
	    {"x infinite", FVector(61.f, 0.f, 0.f), FVector(Inf, 0.f, 0.f), Step},
	    {"both infinite", FVector(-30.f, 90.f, 1.f), FVector(-Inf, Inf, 0.f), Step},
	    {"infinite and not a number", FVector(0.f, 0.f, 0.f), FVector(NaN, -Inf, 0.f), Step},
	};
	for (const FRuleCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FVector Result = Run(Case);
		EXPECT_EQ(Result, Case.V);
	}

	const float OddZ[] = {NaN, Inf, -Inf, FLT_MAX};
	for (const float Z : OddZ)
	{
		SCOPED_TRACE(Z);
		EXPECT_EQ(Run({"", FVector::ZeroVector, FVector(0.f, 200.f, Z), Step}), FVector(0.f, 80.f, 0.f));
	}
}

// Denormal velocities, inputs and steps go through the rule like any other small values.
TEST_F(RobustnessTest, Denormals)
{
	const float Tiny = FLT_TRUE_MIN;

	// A denormal velocity takes the full gain of 80 sideways and keeps its denormal x and z.
	const FRuleCase TinyVelocity = {"denormal velocity", FVector(Tiny, -Tiny, Tiny), FVector(0.f, 200.f, 0.f), Step};
	FVector Result = Run(TinyVelocity);
	ExpectSound(TinyVelocity, Result);
	EXPECT_EQ(Result, FVector(Tiny, 80.f, Tiny));

	// A denormal input is below the tolerance and used as it is: its wish speed underflows to 0, so nothing
	// is added.
	const FRuleCase TinyInputAtRest = {"denormal input at rest", FVector::ZeroVector, FVector(1e-40f, 0.f, 0.f), Step};
	Result = Run(TinyInputAtRest);
	ExpectSound(TinyInputAtRest, Result);
	EXPECT_EQ(Result, FVector::ZeroVector);
	const FRuleCase TinyInputMoving = {"denormal input against the motion", FVector(-100.f, 0.f, 0.f),
	                                   FVector(1e-40f, -Tiny, 0.f), Step};
	Result = Run(TinyInputMoving);
	ExpectSound(TinyInputMoving, Result);
	EXPECT_EQ(Result, TinyInputMoving.V);

	// A denormal step still moves, by a tiny gain.
	const FRuleCase TinyStep = {"denormal step", FVector::ZeroVector, FVector(200.f, 0.f, 0.f), 1e-40f};
	Result = Run(TinyStep);
	ExpectSound(TinyStep, Result);
	EXPECT_GT(Result.X, 0.f);
	EXPECT_LT(Result.X, 1e-35f);
	EXPECT_EQ(Result.Y, 0.f);
}

// A pawn velocity that is not finite: whatever comes of x and y, z is the pawn's, bit for bit, payloads of
// not-a-number values included.
TEST_F(RobustnessTest, NonFiniteVelocityKeepsZBitForBit)
{
	const FRuleCase Cases[] = {
	    {"z not a number with a payload", FVector(600.f, 0.f, FromBits(0x7fc12345u)), FVector(0.f, 200.f, 0.f), Step},
	    {"z a negative not-a-number", FVector(0.f, 0.f, FromBits(0xffc00001u)), FVector(200.f, 0.f, 0.f), Step},
	    {"z infinite", FVector(90.f, 0.f, -Inf), FVector(0.f, 200.f, 0.f), Step},
	    {"x not a number", FVector(NaN, 0.f, -3.f), FVector(0.f, 200.f, 0.f), Step},
	    {"x and y infinite", FVector(Inf, -Inf, 2.f), FVector(0.f, 200.f, 0.f), Step},
	};
	for (const FRuleCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FVector Result = Run(Case);
		EXPECT_EQ(Bits(Result.Z), Bits(Case.V.Z));
	}
	// With a finite horizontal velocity the rule runs as usual beside the odd z.
	EXPECT_EQ(Run(Cases[1]).X, 80.f);
}
} // namespace
