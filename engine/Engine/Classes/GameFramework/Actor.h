// AActor: an object that can be placed in a world, with its components and its per-frame tick.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineBaseTypes.h"

class USceneComponent;

class ENGINE_API AActor : public UObject
{
	DECLARE_CLASS(AActor, UObject, COMPILED_IN_FLAGS(CLASS_Config), CASTCLASS_AActor, TEXT("/Script/Engine"), ENGINE_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AActor)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(AActor)
	static void StaticRegisterNativesAActor() {}

public:
	AActor(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, AActor)

	// The actor's referenced-objects operation: its root component.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// Starts play for the actor: runs BeginPlay once.
	void DispatchBeginPlay();
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }

	// The actor's per-frame work.
	virtual void Tick(float DeltaSeconds);

	// The velocity of the root component.
	virtual FVector GetVelocity() const;
	FVector GetActorLocation() const;
	USceneComponent* GetRootComponent() const { return RootComponent; }

	FActorTickFunction PrimaryActorTick;
	USceneComponent* RootComponent = nullptr;
	ENetRole Role = ROLE_Authority;

	// What the actor's begin-play and tick have done, for whoever watches the actor.
	int32 NumBeginPlayCalls = 0;
	int32 NumTicks = 0;
	float LastTickDeltaSeconds = 0.f;

protected:
	// Called when play starts for the actor.
	virtual void BeginPlay();

private:
	bool bActorHasBegunPlay = false;
};
