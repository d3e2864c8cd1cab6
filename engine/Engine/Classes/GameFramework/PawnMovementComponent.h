// UPawnMovementComponent: the movement of a pawn, which it knows as its owner.
#pragma once

#include "GameFramework/NavMovementComponent.h"

class APawn;

class ENGINE_API UPawnMovementComponent : public UNavMovementComponent
{
	DECLARE_CLASS(UPawnMovementComponent, UNavMovementComponent, COMPILED_IN_FLAGS(CLASS_Abstract), CASTCLASS_None,
				  TEXT("/Script/Engine"), ENGINE_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPawnMovementComponent)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UPawnMovementComponent)
	static void StaticRegisterNativesUPawnMovementComponent() {}

public:
	UPawnMovementComponent(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, UPawnMovementComponent)

	// Also makes the updated component's actor, when it is a pawn, the owner.
	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	APawn* GetPawnOwner() const { return PawnOwner; }

	// The pawn that this component moves; may be null.
	APawn* PawnOwner = nullptr;
};
