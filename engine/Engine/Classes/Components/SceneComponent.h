// USceneComponent: a component with a place in the world.
#pragma once

#include "Components/ActorComponent.h"

class ENGINE_API USceneComponent : public UActorComponent
{
	DECLARE_CLASS(USceneComponent, UActorComponent, COMPILED_IN_FLAGS(0), CASTCLASS_USceneComponent, TEXT("/Script/Engine"),
				  ENGINE_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USceneComponent)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(USceneComponent)
	static void StaticRegisterNativesUSceneComponent() {}

public:
	USceneComponent(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, USceneComponent)

	FVector GetComponentLocation() const { return RelativeLocation; }
	FVector GetComponentVelocity() const { return ComponentVelocity; }
	virtual bool IsSimulatingPhysics() const { return false; }

	FVector RelativeLocation = FVector::ZeroVector;
	// The velocity of the component when physics moves it.
	FVector ComponentVelocity = FVector::ZeroVector;
};
