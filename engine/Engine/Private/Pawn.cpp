#include "GameFramework/Pawn.h"

#include "Components/SceneComponent.h"
#include "GameFramework/PawnMovementComponent.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

DEFINE_VTABLE_PTR_HELPER_CTOR(APawn)

FVector APawn::GetVelocity() const
{
	if (RootComponent && RootComponent->IsSimulatingPhysics())
	{
		return RootComponent->GetComponentVelocity();
	}
	const UPawnMovementComponent* const MovementComponent = GetMovementComponent();
	return MovementComponent ? MovementComponent->Velocity : FVector::ZeroVector;
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	std::vector<UObject*> Components;
	GetObjectsWithOuter(this, Components);
	for (UObject* Component : Components)
	{
		if (Component->IsA(UPawnMovementComponent::StaticClass()))
		{
			return static_cast<UPawnMovementComponent*>(Component);
		}
	}
	return nullptr;
}

void APawn::SetupPlayerInputComponent(UInputComponent*)
{
}
