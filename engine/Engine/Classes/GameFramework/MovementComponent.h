// UMovementComponent: moves the component it updates by its velocity.
#pragma once

#include "Components/ActorComponent.h"

class USceneComponent;

class ENGINE_API UMovementComponent : public UActorComponent
{
	DECLARE_CLASS(UMovementComponent, UActorComponent, COMPILED_IN_FLAGS(CLASS_Abstract), CASTCLASS_UMovementComponent,
				  TEXT("/Script/Engine"), ENGINE_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UMovementComponent)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UMovementComponent)
	static void StaticRegisterNativesUMovementComponent() {}

public:
	UMovementComponent(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, UMovementComponent)

	// The component that this one moves.
	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);
	virtual float GetMaxSpeed() const { return 0.f; }
	// Moves the updated component by Delta.
	void MoveUpdatedComponent(const FVector& Delta);

	USceneComponent* UpdatedComponent = nullptr;
	// The component's velocity, units per second.
	FVector Velocity = FVector::ZeroVector;
};
