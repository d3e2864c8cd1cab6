// FVector: three single-precision components, z up.
#pragma once

#include "CoreTypes.h"
#include "Math/MathUtility.h"

#include <ostream>

// Value type for positions and directions, with component-wise arithmetic and lengths built on the
// sum of squares. Callers that only compare lengths can stay with the squared forms and skip the
// root. Normalize changes the vector in place, while GetSafeNormal and GetClampedToMaxSize work on
// copies; all three scale through FMath::InvSqrt.
struct FVector
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;

	static const FVector ZeroVector;

	constexpr FVector() = default;
	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}

	FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	FVector operator-() const { return FVector(-X, -Y, -Z); }
	FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	FVector operator/(float Scale) const { return FVector(X / Scale, Y / Scale, Z / Scale); }
	friend FVector operator*(float Scale, const FVector& V) { return V * Scale; }
	FVector& operator+=(const FVector& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		return *this;
	}
	FVector& operator-=(const FVector& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		return *this;
	}
	FVector& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return *this;
	}
	// Compares exactly, without a tolerance: 0 equals -0, and a vector holding a NaN is unequal
	// even to itself.
	bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	bool operator!=(const FVector& V) const { return !(*this == V); }

	static float DotProduct(const FVector& A, const FVector& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
	float operator|(const FVector& V) const { return DotProduct(*this, V); }

	float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	float Size() const { return FMath::Sqrt(SizeSquared()); }
	float SizeSquared2D() const { return X * X + Y * Y; }
	float Size2D() const { return FMath::Sqrt(SizeSquared2D()); }
	bool IsZero() const { return X == 0.0f && Y == 0.0f && Z == 0.0f; }

	// Scales to length 1 by the fast inverse square root when the squared length is above Tolerance and
	// returns true; otherwise leaves the vector as it is and returns false.
	bool Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = SizeSquared();
		// Tolerance is held against the squared length, so the default 1e-8 lets through lengths
		// above about 1e-4. A NaN sum fails the comparison and gives false.
		if (SquareSum > Tolerance)
		{
			// For (3, 0, 4) the sum is 25 and Scale about 0.2, which gives about (0.6, 0, 0.8).
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			return true;
		}
		return false;
	}

	// A copy with the length capped at MaxSize; the direction is kept.
	FVector GetClampedToMaxSize(float MaxSize) const
	{
		const float SquareSum = SizeSquared();
		// Tested before the squares are compared, because squaring would turn a cap of -5 into a
		// valid-looking 25.
		if (MaxSize <= 0.0f)
		{
			return ZeroVector;
		}
		if (SquareSum > MaxSize * MaxSize)
		{
			// (6, 8, 0) capped at 5: 100 > 25, the scale is 5 * 0.1 = 0.5, and the result is about
			// (3, 4, 0).
			return *this * (MaxSize * FMath::InvSqrt(SquareSum));
		}
		return *this;
	}

	FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		FVector Result = *this;
		// Normalize leaves a too-short vector unchanged, so zero is returned in its place: callers
		// get length 1 or exactly zero.
		return Result.Normalize(Tolerance) ? Result : ZeroVector;
	}
};

// Defined after the class because FVector is incomplete inside its own body; constexpr makes it
// usable from any static initializer.
inline constexpr FVector FVector::ZeroVector{0.0f, 0.0f, 0.0f};

inline std::ostream& operator<<(std::ostream& Stream, const FVector& V)
{
	return Stream << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
}
