// UPrimitiveComponent: a scene component with a shape that physics can move.
#pragma once

#include "Components/SceneComponent.h"

class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	DECLARE_CLASS(UPrimitiveComponent, USceneComponent, COMPILED_IN_FLAGS(0), CASTCLASS_UPrimitiveComponent,
				  TEXT("/Script/Engine"), ENGINE_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPrimitiveComponent)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UPrimitiveComponent)
	static void StaticRegisterNativesUPrimitiveComponent() {}

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, UPrimitiveComponent)

	virtual bool IsSimulatingPhysics() const override { return bSimulatingPhysics; }

	// Whether physics moves the component.
	bool bSimulatingPhysics = false;
};
