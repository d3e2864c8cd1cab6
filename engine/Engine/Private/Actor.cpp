/*
 * Gives an actor its begin-play guard, its tick record and its place. Location and velocity are
 * read through RootComponent, and an actor without a root reports zero for both.
 */
#include "GameFramework/Actor.h"

#include "Components/SceneComponent.h"

AActor::AActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.bStartWithTickEnabled = true;
	PrimaryActorTick.bTickEvenWhenPaused = false;
}

DEFINE_VTABLE_PTR_HELPER_CTOR(AActor)

void AActor::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	AActor* const This = static_cast<AActor*>(InThis);
	UObject* Root = This->RootComponent;
	if (Root != nullptr)
	{
		Collector.AddReferencedObject(Root, This);
	}
	Super::AddReferencedObjects(InThis, Collector);
}

void AActor::DispatchBeginPlay()
{
	if (!bActorHasBegunPlay)
	{
		// Set before the call, so that a BeginPlay that comes back to DispatchBeginPlay does not
		// run a second time. HasActorBegunPlay is therefore already true inside BeginPlay.
		bActorHasBegunPlay = true;
		BeginPlay();
	}
}

void AActor::BeginPlay()
{
	++NumBeginPlayCalls;
}

void AActor::Tick(float DeltaSeconds)
{
	++NumTicks;
	LastTickDeltaSeconds = DeltaSeconds;
}

FVector AActor::GetVelocity() const
{
	return RootComponent ? RootComponent->GetComponentVelocity() : FVector::ZeroVector;
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}
