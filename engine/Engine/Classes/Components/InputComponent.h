// UInputComponent: the bindings of player input to an actor's operations.
#pragma once

#include "Components/ActorComponent.h"

class ENGINE_API UInputComponent : public UActorComponent
{
	DECLARE_CLASS(UInputComponent, UActorComponent, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/Engine"), ENGINE_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UInputComponent)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UInputComponent)
	static void StaticRegisterNativesUInputComponent() {}

public:
	UInputComponent(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, UInputComponent)

	// Number of bindings made.
	int32 NumBindings = 0;
};
