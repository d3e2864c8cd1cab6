// UCapsuleComponent: the capsule that a character collides with.
#pragma once

#include "Components/PrimitiveComponent.h"

// Adds a half height and a radius to the primitive component and nothing else: place, velocity and
// the physics flag are inherited, and ACharacter makes one as its root and as the component its
// movement updates.
class ENGINE_API UCapsuleComponent : public UPrimitiveComponent
{
	DECLARE_CLASS(UCapsuleComponent, UPrimitiveComponent, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/Engine"),
				  ENGINE_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCapsuleComponent)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UCapsuleComponent)
	static void StaticRegisterNativesUCapsuleComponent() {}

public:
	UCapsuleComponent(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, UCapsuleComponent)

	float CapsuleHalfHeight = 44.f;
	float CapsuleRadius = 22.f;
};
