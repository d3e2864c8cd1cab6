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

	const FVector PawnVelocity = PawnOwner->GetVelocity();

	// Wish direction: the horizontal input, normalised unless it is (nearly) zero.
	FVector WishDir(Acceleration.X, Acceleration.Y, 0.f);
	WishDir.Normalize(NormalizeTolerance);

	const float WishSpeed = FVector(WishSpeedScale * WishDir.X, WishSpeedScale * WishDir.Y, 0.f).Size2D();
	const float CurrentSpeed = PawnVelocity.X * WishDir.X + PawnVelocity.Y * WishDir.Y;
	const float AddSpeed = FMath::Min(WishSpeed, MaxAddWishSpeed) - CurrentSpeed;

	// Written as "not above" so that an add speed that is not a number adds nothing.
	if (!(AddSpeed > 0.f))
	{
		Velocity.X = PawnVelocity.X;
		Velocity.Y = PawnVelocity.Y;
	}
	else
	{
		float Gain = (WishSpeed * DeltaTime) * AccelerationRate;
		Gain = FMath::Min(Gain, AddSpeed);
		Gain = FMath::Max(Gain, 0.f);

		const float OldSpeed = FMath::Sqrt(PawnVelocity.X * PawnVelocity.X + PawnVelocity.Y * PawnVelocity.Y);

		Velocity = FVector(PawnVelocity.X + WishDir.X * Gain, PawnVelocity.Y + WishDir.Y * Gain, 0.f);

		// Faster than before and faster than 100: keep the new direction at the old speed.
		const float NewSpeedSquared = Velocity.X * Velocity.X + Velocity.Y * Velocity.Y;
		if (FMath::Sqrt(NewSpeedSquared) > OldSpeed && NewSpeedSquared > ScaleBackSpeedSquared)
		{
			FVector Scaled = Velocity;
			Scaled.Normalize(NormalizeTolerance);
			Velocity.X = Scaled.X * OldSpeed;
			Velocity.Y = Scaled.Y * OldSpeed;
		}

		// At speeds near the limit of single precision the sums above can overflow; a finite pawn
		// velocity then stays as it is rather than become infinite or not a number.
		if (!(FMath::IsFinite(Velocity.X) && FMath::IsFinite(Velocity.Y)))
		{
			Velocity.X = PawnVelocity.X;
			Velocity.Y = PawnVelocity.Y;
		}
	}

	Velocity.Z = PawnVelocity.Z;

	if (bUseRVOAvoidance)
	{
		CalcAvoidanceVelocity(DeltaTime);
	}
}
