/*
 * A pawn reports its root component's velocity while physics simulates it and otherwise its
 * movement component's, which is looked up by outer on each call rather than cached.
 */
#include "GameFramework/Pawn.h"

#include "Components/SceneComponent.h"
#include "GameFramework/PawnMovementComponent.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

DEFINE_VTABLE_PTR_HELPER_CTOR(APawn)

FVector APawn::GetVelocity() const
{
	// Picks the velocity that applies and copies it once, straight into the registers that return it.
	const FVector* Source = &FVector::ZeroVector;
	if (RootComponent && RootComponent->IsSimulatingPhysics())
	{
		Source = &RootComponent->ComponentVelocity;
	}
	else if (const UPawnMovementComponent* const MovementComponent = GetMovementComponent())
	{
		Source = &MovementComponent->Velocity;
	}
	// Still ZeroVector when there is neither a simulating root nor a movement component.
	return *Source;
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	return static_cast<UPawnMovementComponent*>(FindObjectWithOuter(this, UPawnMovementComponent::StaticClass()));
}

void APawn::SetupPlayerInputComponent(UInputComponent*)
{
}
