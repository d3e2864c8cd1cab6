/*
 * Movement components act on a target scene component: MoveUpdatedComponent shifts it by a delta
 * and hands it the current Velocity. Setting the target of a pawn movement component also
 * refreshes PawnOwner from that target's owner, so the two change together.
 */
#include "Components/SceneComponent.h"
#include "GameFramework/MovementComponent.h"
#include "GameFramework/NavMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

DEFINE_VTABLE_PTR_HELPER_CTOR(UMovementComponent)

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
}

void UMovementComponent::MoveUpdatedComponent(const FVector& Delta)
{
	// With no target the call does nothing; the delta is not kept for later.
	if (UpdatedComponent != nullptr)
	{
		UpdatedComponent->RelativeLocation += Delta;
		UpdatedComponent->ComponentVelocity = Velocity;
	}
}

UNavMovementComponent::UNavMovementComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

DEFINE_VTABLE_PTR_HELPER_CTOR(UNavMovementComponent)

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

DEFINE_VTABLE_PTR_HELPER_CTOR(UPawnMovementComponent)

void UPawnMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	// A null target, or one whose owner is not a pawn, makes PawnOwner null, so the previous pawn
	// is not kept.
	AActor* const Owner = NewUpdatedComponent ? NewUpdatedComponent->GetOwner() : nullptr;
	PawnOwner = Cast<APawn>(Owner);
}
