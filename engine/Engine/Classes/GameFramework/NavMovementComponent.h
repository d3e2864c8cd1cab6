// UNavMovementComponent: movement that the navigation system can drive.
#pragma once

#include "GameFramework/MovementComponent.h"

// An abstract layer between UMovementComponent and UPawnMovementComponent that adds no fields and
// overrides nothing, so the updated component, the velocity and the move itself all come from the
// base class.
class ENGINE_API UNavMovementComponent : public UMovementComponent
{
	DECLARE_CLASS(UNavMovementComponent, UMovementComponent, COMPILED_IN_FLAGS(CLASS_Abstract), CASTCLASS_None,
				  TEXT("/Script/Engine"), ENGINE_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UNavMovementComponent)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UNavMovementComponent)
	static void StaticRegisterNativesUNavMovementComponent() {}

public:
	UNavMovementComponent(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, UNavMovementComponent)
};
