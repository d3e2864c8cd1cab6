// UActorComponent: a part of an actor, made as one of its sub-objects.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineBaseTypes.h"
#include "Interfaces/Interface_AssetUserData.h"

class AActor;

class ENGINE_API UActorComponent : public UObject, public IInterface_AssetUserData
{
	DECLARE_CLASS(UActorComponent, UObject, COMPILED_IN_FLAGS(CLASS_Abstract | CLASS_Config), CASTCLASS_UActorComponent,
				  TEXT("/Script/Engine"), ENGINE_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UActorComponent)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UActorComponent)
	static void StaticRegisterNativesUActorComponent() {}

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, UActorComponent)

	// The actor that the component lies in.
	AActor* GetOwner() const;

	FActorTickFunction PrimaryComponentTick;
};
