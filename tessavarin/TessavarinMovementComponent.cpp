// The game's character movement and its air-acceleration rule.

#include "TessavarinMovementComponent.h"
#include "GameFramework/Pawn.h"

namespace
{
	// Tolerance of both normalisations: a vector is normalised only when its squared length is above it.
	constexpr float NormalizeTolerance = 1e-8f;
	// Wish speed of a wish direction of length 1.
	constexpr float WishSpeedScale = 700.f;
	// Cap on the wish speed where the add speed is formed.
	constexpr float MaxAddWishSpeed = 80.f;
	// Gain per second, as a multiple of the wish speed.
	constexpr float AccelerationRate = 10.f;
	// Squared horizontal speed (100 squared) that a faster result must exceed before it is scaled back.
	constexpr float ScaleBackSpeedSquared = 10000.f;
}

UTessavarinMovementComponent::UTessavarinMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UTessavarinMovementComponent::CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration)
{
	Super::CalcVelocity(DeltaTime, Friction, bFluid, BrakingDeceleration);

	if (PawnOwner == nullptr)
	{
		return;
	}

	// The rule works on the pawn's velocity in locals and writes Velocity once, whole, at the end.
	const FVector PawnVelocity = PawnOwner->GetVelocity();
	const float OldX = PawnVelocity.X;
	const float OldY = PawnVelocity.Y;

	// Wish direction: the horizontal input, normalised unless it is (nearly) zero.
	float WishX = Acceleration.X;
	float WishY = Acceleration.Y;
	const float InputSquared = WishX * WishX + WishY * WishY;
	if (InputSquared > NormalizeTolerance)
	{
		const float InputScale = FMath::InvSqrt(InputSquared);
		WishX *= InputScale;
		WishY *= InputScale;
	}

	const float WishSpeedX = WishSpeedScale * WishX;
	const float WishSpeedY = WishSpeedScale * WishY;
	const float WishSpeed = FMath::Sqrt(WishSpeedX * WishSpeedX + WishSpeedY * WishSpeedY);
	const float CurrentSpeed = OldX * WishX + OldY * WishY;
	const float AddSpeed = FMath::Min(WishSpeed, MaxAddWishSpeed) - CurrentSpeed;

	float NewX = OldX;
	float NewY = OldY;
	// Written as "above" so that an add speed that is not a number adds nothing.
	if (AddSpeed > 0.f)
	{
		float Gain = (WishSpeed * DeltaTime) * AccelerationRate;
		Gain = FMath::Min(Gain, AddSpeed);
		Gain = FMath::Max(Gain, 0.f);

		const float OldSpeed = FMath::Sqrt(OldX * OldX + OldY * OldY);
		NewX = OldX + WishX * Gain;
		NewY = OldY + WishY * Gain;

		// Faster than before and faster than 100: keep the new direction at the old speed. The squared
		// length is above the normalisation's tolerance here, so the normalisation always applies.
		const float NewSpeedSquared = NewX * NewX + NewY * NewY;
		if (FMath::Sqrt(NewSpeedSquared) > OldSpeed && NewSpeedSquared > ScaleBackSpeedSquared)
		{
			const float NewScale = FMath::InvSqrt(NewSpeedSquared);
			NewX = (NewX * NewScale) * OldSpeed;
			NewY = (NewY * NewScale) * OldSpeed;
		}

		// At speeds near the limit of single precision the sums above can overflow; a finite pawn
		// velocity then stays as it is rather than become infinite or not a number.
		if (!(FMath::IsFinite(NewX) && FMath::IsFinite(NewY)))
		{
			NewX = OldX;
			NewY = OldY;
		}
	}

	Velocity = FVector(NewX, NewY, PawnVelocity.Z);

	if (bUseRVOAvoidance)
	{
		CalcAvoidanceVelocity(DeltaTime);
	}
}
