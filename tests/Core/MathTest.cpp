#include "Math/MathUtility.h"
#include "Math/Vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// "A few units in the last place" of single precision.
constexpr int64_t MaxUlps = 2;

// Distance in units in the last place between two positive finite floats.
int64_t UlpDistance(float A, float B)
{
	int32_t BitsA;
	int32_t BitsB;
	std::memcpy(&BitsA, &A, sizeof(A));
	std::memcpy(&BitsB, &B, sizeof(B));
	return std::llabs(int64_t(BitsA) - int64_t(BitsB));
}

// 1/sqrt(s) computed in double and rounded once.
float ReferenceInvSqrt(float S)
{
	return float(1.0 / std::sqrt(double(S)));
}

// Inputs from 1e-30 to 1e30, evenly spaced in their logarithm, all normal floats.
std::vector<float> SweepInputs()
{
	constexpr int32 NumSteps = 200000;
	std::vector<float> Inputs;
	Inputs.reserve(NumSteps + 1);
	for (int32 Step = 0; Step <= NumSteps; ++Step)
	{
		Inputs.push_back(float(std::pow(10.0, -30.0 + 60.0 * double(Step) / NumSteps)));
	}
	return Inputs;
}

// The two refinements r <- r + r * (0.5 - (0.5 * s) * r^2) that InvSqrt applies to its estimate.
float RefineTwice(float S, float R)
{
	for (int32 Step = 0; Step < 2; ++Step)
	{
		R = R + R * (0.5f - (0.5f * S) * (R * R));
	}
	return R;
}
} // namespace

TEST(InvSqrtTest, IsWithinAFewUlpsOfTheExactValueOverTheWholeRange)
{
	int64_t WorstUlps = 0;
	float WorstInput = 0.0f;
	for (const float S : SweepInputs())
	{
		const int64_t Ulps = UlpDistance(FMath::InvSqrt(S), ReferenceInvSqrt(S));
		if (Ulps > WorstUlps)
		{
			WorstUlps = Ulps;
			WorstInput = S;
		}
	}
	EXPECT_LE(WorstUlps, MaxUlps) << "worst at s = " << WorstInput;

	// Exact squares have exact answers.
	for (const float S : {1.0f, 4.0f, 0.25f, 16384.0f})
	{
		EXPECT_LE(UlpDistance(FMath::InvSqrt(S), 1.0f / std::sqrt(S)), 1) << "s = " << S;
	}
}

// The fallback for processors without the estimate instruction: reachable directly on every platform.
TEST(InvSqrtTest, PortableEstimateRefinedTwiceReachesTheSameAccuracy)
{
	int64_t WorstUlps = 0;
	double WorstEstimateError = 0.0;
	for (const float S : SweepInputs())
	{
		const float Estimate = FMath::InvSqrtEstimatePortable(S);
		WorstEstimateError = std::max(WorstEstimateError, std::fabs(double(Estimate) * std::sqrt(double(S)) - 1.0));
		WorstUlps = std::max(WorstUlps, UlpDistance(RefineTwice(S, Estimate), ReferenceInvSqrt(S)));
	}
	// The estimate alone is good to a fifth of a percent, like one refinement of the bit-pattern guess.
	EXPECT_LT(WorstEstimateError, 2e-3);
	EXPECT_LE(WorstUlps, MaxUlps);
}

TEST(InvSqrtTest, PortableEstimateGivesTheProcessorsAnswersAtTheEdges)
{
	EXPECT_EQ(FMath::InvSqrtEstimatePortable(0.0f), INFINITY);
	EXPECT_EQ(FMath::InvSqrtEstimatePortable(-0.0f), -INFINITY);
	EXPECT_EQ(FMath::InvSqrtEstimatePortable(INFINITY), 0.0f);
	EXPECT_TRUE(std::isnan(FMath::InvSqrtEstimatePortable(-1.0f)));
	EXPECT_TRUE(std::isnan(FMath::InvSqrtEstimatePortable(NAN)));
#if PLATFORM_HAS_RSQRT_ESTIMATE
	for (const float S : {0.0f, -0.0f, INFINITY})
	{
		EXPECT_EQ(FMath::InvSqrtEstimatePortable(S), FMath::InvSqrtEstimate(S)) << "s = " << S;
	}
	EXPECT_TRUE(std::isnan(FMath::InvSqrtEstimate(-1.0f)));
#endif
}

TEST(VectorNormalizeTest, ScalesAboveTheToleranceAndLeavesTheVectorOtherwise)
{
	const struct
	{
		const char* Label;
		FVector Input;
		float Tolerance;
		bool bNormalized;
	} Cases[] = {
	    {"3-4-0", FVector(3.0f, 4.0f, 0.0f), SMALL_NUMBER, true},
	    {"large", FVector(-1e15f, 2e15f, 3e15f), SMALL_NUMBER, true},
	    {"just above the default tolerance", FVector(1.1e-4f, 0.0f, 0.0f), SMALL_NUMBER, true},
	    {"below the default tolerance", FVector(1e-5f, -2e-5f, 3e-5f), SMALL_NUMBER, false},
	    {"zero", FVector(0.0f, 0.0f, 0.0f), SMALL_NUMBER, false},
	    {"squared length equal to the tolerance", FVector(0.0f, 0.5f, 0.0f), 0.25f, false},
	    {"squared length just above the tolerance", FVector(0.0f, 0.5f, 0.0f), 0.2499f, true},
	    {"below a large tolerance", FVector(1.0f, 1.0f, 1.0f), 4.0f, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FVector Vector = Case.Input;
		EXPECT_EQ(Vector.Normalize(Case.Tolerance), Case.bNormalized);
		if (Case.bNormalized)
		{
			EXPECT_NEAR(Vector.Size(), 1.0f, 1e-6f);
			// Same direction: each component scaled by one positive factor.
			const float Scale = 1.0f / Case.Input.Size();
			EXPECT_NEAR(Vector.X, Case.Input.X * Scale, 1e-6f);
			EXPECT_NEAR(Vector.Y, Case.Input.Y * Scale, 1e-6f);
			EXPECT_NEAR(Vector.Z, Case.Input.Z * Scale, 1e-6f);
		}
		else
		{
			EXPECT_EQ(Vector, Case.Input);
		}
	}
}
