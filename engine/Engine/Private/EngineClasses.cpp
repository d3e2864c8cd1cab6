// The class objects and class constructions of the engine's gameplay classes, and the package
// "/Script/Engine" that holds them.
#include "AI/Navigation/NavAgentInterface.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

ENGINE_API UPackage* Z_Construct_UPackage__Script_Engine()
{
	// Static, so that a value stored in it lasts from one call to the next.
	static UPackage* ReturnPackage = nullptr;
	return ConstructNativePackage(ReturnPackage, TEXT("/Script/Engine"), FGuid(0x5E1A0C3Bu, 0x24D97F10u, 0, 0));
}

// Each use defines one function named after the class, such as Z_Construct_UClass_APawn, with its
// own static class pointer and type information. TParentConstruct and the package function are
// passed by name and not called here, so a row hands over the way to get its parent, not a
// finished parent class. The class name is pasted into the function name, so it must be a plain
// identifier.
#define IMPLEMENT_ENGINE_CLASS(TClass, TParentConstruct, TFlagMask, TConfigName) \
	IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass) \
	ENGINE_API UClass* Z_Construct_UClass_##TClass() \
	{ \
		static UClass* OuterClass = nullptr; \
		static TCppClassTypeInfo<TCppClassTypeTraits<TClass>> StaticCppClassTypeInfo; \
		return ConstructNativeClass(OuterClass, TParentConstruct, Z_Construct_UPackage__Script_Engine, &TClass::StaticClass, \
									TFlagMask, TConfigName, &StaticCppClassTypeInfo); \
	}

// Declares the construct functions that rows below name as a parent, so the rows need not stand in
// parent-first order. The classes that no row here derives from, such as ACharacter, need no
// declaration.
ENGINE_API UClass* Z_Construct_UClass_AActor();
ENGINE_API UClass* Z_Construct_UClass_APawn();
ENGINE_API UClass* Z_Construct_UClass_UActorComponent();
ENGINE_API UClass* Z_Construct_UClass_USceneComponent();
ENGINE_API UClass* Z_Construct_UClass_UPrimitiveComponent();
ENGINE_API UClass* Z_Construct_UClass_UMovementComponent();
ENGINE_API UClass* Z_Construct_UClass_UNavMovementComponent();
ENGINE_API UClass* Z_Construct_UClass_UPawnMovementComponent();

// The second argument of each row has to agree with the parent given in that class's
// DECLARE_CLASS: APawn declares AActor and so names Z_Construct_UClass_AActor. Changing a base
// class means changing both places.
IMPLEMENT_ENGINE_CLASS(AActor, Z_Construct_UClass_UObject, 0x20900080u, TEXT("Engine"))
IMPLEMENT_ENGINE_CLASS(APawn, Z_Construct_UClass_AActor, 0x20900080u, TEXT("Game"))
IMPLEMENT_ENGINE_CLASS(ACharacter, Z_Construct_UClass_APawn, 0x20900080u, nullptr)
IMPLEMENT_ENGINE_CLASS(UActorComponent, Z_Construct_UClass_UObject, 0x20b00085u, TEXT("Engine"))
IMPLEMENT_ENGINE_CLASS(USceneComponent, Z_Construct_UClass_UActorComponent, 0x20b00084u, TEXT("Engine"))
IMPLEMENT_ENGINE_CLASS(UPrimitiveComponent, Z_Construct_UClass_USceneComponent, 0x20b00085u, TEXT("Engine"))
IMPLEMENT_ENGINE_CLASS(UCapsuleComponent, Z_Construct_UClass_UPrimitiveComponent, 0x20b00084u, TEXT("Engine"))
IMPLEMENT_ENGINE_CLASS(UInputComponent, Z_Construct_UClass_UActorComponent, 0x20b00084u, TEXT("Input"))
IMPLEMENT_ENGINE_CLASS(UMovementComponent, Z_Construct_UClass_UActorComponent, 0x20b00085u, TEXT("Engine"))
IMPLEMENT_ENGINE_CLASS(UNavMovementComponent, Z_Construct_UClass_UMovementComponent, 0x20b00085u, TEXT("Engine"))
IMPLEMENT_ENGINE_CLASS(UPawnMovementComponent, Z_Construct_UClass_UNavMovementComponent, 0x20b00085u, TEXT("Engine"))
IMPLEMENT_ENGINE_CLASS(UCharacterMovementComponent, Z_Construct_UClass_UPawnMovementComponent, 0x20b00084u, TEXT("Engine"))
