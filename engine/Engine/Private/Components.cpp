/*
 * Holds the constructors of the component classes, which mostly pass the initializer up the chain
 * and leave their fields to the defaults in the headers, and the search that leads from a
 * component to its actor.
 */
#include "Components/ActorComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

DEFINE_VTABLE_PTR_HELPER_CTOR(UActorComponent)

AActor* UActorComponent::GetOwner() const
{
	// Starts at the component's outer and climbs, so a component nested inside another sub-object
	// still finds the nearest enclosing actor. Null when no outer is an actor, so callers must
	// allow for it.
	for (UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(AActor::StaticClass()))
		{
			return static_cast<AActor*>(Outer);
		}
	}
	return nullptr;
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

DEFINE_VTABLE_PTR_HELPER_CTOR(USceneComponent)

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

DEFINE_VTABLE_PTR_HELPER_CTOR(UPrimitiveComponent)

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

DEFINE_VTABLE_PTR_HELPER_CTOR(UCapsuleComponent)

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

DEFINE_VTABLE_PTR_HELPER_CTOR(UInputComponent)
