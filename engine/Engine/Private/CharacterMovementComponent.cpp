/*
 * Turns input acceleration into velocity and velocity into a move. PerformMovement picks the
 * walking or falling step by mode; each flattens velocity and input, calls CalcVelocity, restores
 * the input and moves the updated component. CalcVelocity makes its checks and passes on to
 * ComputeVelocity, which brakes or turns, applies fluid friction, accelerates and last runs
 * avoidance. The steps share Velocity and Acceleration as members, so their order matters.
 */
#include "GameFramework/CharacterMovementComponent.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Character.h"

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer), bUseRVOAvoidance(false)
{
}

DEFINE_VTABLE_PTR_HELPER_CTOR(UCharacterMovementComponent)

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	// Reads the PawnOwner that the Super call has just set, so it must come second. A pawn that is
	// not a character leaves this null, and HasValidData then stops all movement.
	CharacterOwner = Cast<ACharacter>(PawnOwner);
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	// In the other modes the top speed is 0, so any velocity counts as over the maximum in
	// ComputeVelocity and is braked.
	return IsMovingOnGround() || IsFalling() ? MaxWalkSpeed : 0.f;
}

void UCharacterMovementComponent::ComputeVelocity(float DeltaTime, float Friction, bool bFluid,
												 float BrakingDeceleration)
{
	Friction = FMath::Max(0.f, Friction);
	const float MaxSpeed = GetMaxSpeed();
	const bool bZeroAcceleration = Acceleration.IsZero();
	const bool bVelocityOverMax = Velocity.SizeSquared() > FMath::Square(MaxSpeed);

	if (bZeroAcceleration || bVelocityOverMax)
	{
		// Braking without input, or back down to the top speed; never below it when input pushes on.
		const FVector OldVelocity = Velocity;
		ApplyVelocityBraking(DeltaTime, Friction, BrakingDeceleration);
		// For example, at speed 700 with a maximum of 600, friction 8, braking 2048 and a step of
		// 0.05, braking takes off 382.4 and leaves 317.6. With input still pushing forward, the
		// speed is put back to 600.
		if (bVelocityOverMax && Velocity.SizeSquared() < FMath::Square(MaxSpeed) && (Acceleration | OldVelocity) > 0.f)
		{
			Velocity = OldVelocity.GetSafeNormal() * MaxSpeed;
		}
	}
	else
	{
		// Friction turns the velocity towards the input direction.
		const FVector AccelDir = Acceleration.GetSafeNormal();
		const float VelSize = Velocity.Size();
		// Blends towards the same speed in the input direction. Friction 8 over 0.05 seconds gives
		// 0.4, so (600, 0) with input along Y becomes (360, 240). The cap at 1 keeps a long step
		// from overshooting that direction.
		Velocity = Velocity - (Velocity - AccelDir * VelSize) * FMath::Min(DeltaTime * Friction, 1.f);
	}

	if (bFluid)
	{
		Velocity = Velocity * (1.f - FMath::Min(Friction * DeltaTime, 1.f));
	}

	if (!bZeroAcceleration)
	{
		// A speed still over the maximum becomes the limit for this step: input can turn the
		// velocity but not raise it, and the excess is left to braking instead of being cut at
		// once.
		const float NewMaxSpeed = Velocity.SizeSquared() > FMath::Square(MaxSpeed) ? Velocity.Size() : MaxSpeed;
		Velocity += Acceleration * DeltaTime;
		Velocity = Velocity.GetClampedToMaxSize(NewMaxSpeed);
	}

	if (bUseRVOAvoidance)
	{
		CalcAvoidanceVelocity(DeltaTime);
	}
}

void UCharacterMovementComponent::ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration)
{
	if (Velocity.IsZero() || !HasValidData() || DeltaTime < MIN_TICK_TIME)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction);
	BrakingDeceleration = FMath::Max(0.f, BrakingDeceleration);
	if (Friction == 0.f && BrakingDeceleration == 0.f)
	{
		return;
	}
	const FVector OldVelocity = Velocity;
	const FVector ReverseAcceleration = Velocity.GetSafeNormal() * -BrakingDeceleration;
	// At speed 600 with friction 8 and braking 2048, a step of 0.05 takes off 342.4 and leaves
	// 257.6. A step of 0.1 would take off 684.8 and reverse the motion, which the test below turns
	// into a stop.
	Velocity = Velocity + (Velocity * -Friction + ReverseAcceleration) * DeltaTime;
	// Braking stops the character; it does not send it back.
	if ((Velocity | OldVelocity) <= 0.f || Velocity.SizeSquared() <= 1e-4f)
	{
		Velocity = FVector::ZeroVector;
	}
}

void UCharacterMovementComponent::CalcAvoidanceVelocity(float DeltaTime)
{
	// No other agent takes part in avoidance here, so the velocity stays as it is.
	++NumAvoidanceSteps;
	LastAvoidanceDeltaTime = DeltaTime;
	LastAvoidanceVelocity = Velocity;
}

void UCharacterMovementComponent::PerformMovement(float DeltaTime)
{
	if (!HasValidData() || !(DeltaTime >= MIN_TICK_TIME))
	{
		return;
	}
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
		PhysWalking(DeltaTime);
		break;
	case MOVE_Falling:
		PhysFalling(DeltaTime);
		break;
	default:
		break;
	}
}

void UCharacterMovementComponent::PhysWalking(float DeltaTime)
{
	// On the ground the velocity and the input are horizontal.
	Velocity.Z = 0.f;
	const FVector InputAcceleration = Acceleration;
	Acceleration.Z = 0.f;
	// May return without touching Velocity, as under root motion; the move below then still uses
	// the velocity already set.
	CalcVelocity(DeltaTime, GroundFriction, false, BrakingDecelerationWalking);
	Acceleration = InputAcceleration;
	// Cleared again because CalcVelocity is virtual and an override may have written a vertical
	// part.
	Velocity.Z = 0.f;
	MoveUpdatedComponent(Velocity * DeltaTime);
}

void UCharacterMovementComponent::PhysFalling(float DeltaTime)
{
	// Input steers the horizontal velocity only; gravity acts on the vertical.
	const float OldVelocityZ = Velocity.Z;
	const FVector InputAcceleration = Acceleration;
	// Taken out so that fall speed does not count against the maximum speed or get braked with the
	// horizontal part.
	Velocity.Z = 0.f;
	Acceleration.Z = 0.f;
	CalcVelocity(DeltaTime, FallingLateralFriction, false, BrakingDecelerationFalling);
	Acceleration = InputAcceleration;
	// The move uses the velocity after gravity: falling from rest for 0.1 seconds at the defaults
	// gives -98, and so a drop of 9.8.
	Velocity.Z = OldVelocityZ + GetGravityZ() * DeltaTime;
	MoveUpdatedComponent(Velocity * DeltaTime);
}
