// APawn: an actor that a player or an AI can control.
#pragma once

#include "AI/Navigation/NavAgentInterface.h"
#include "GameFramework/Actor.h"

class UInputComponent;
class UPawnMovementComponent;

class ENGINE_API APawn : public AActor, public INavAgentInterface
{
	DECLARE_CLASS(APawn, AActor, COMPILED_IN_FLAGS(CLASS_Config), CASTCLASS_APawn, TEXT("/Script/Engine"), ENGINE_API)
	DECLARE_WITHIN(UObject)
	DECLARE_CONFIG_NAME("Game")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(APawn)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(APawn)
	static void StaticRegisterNativesAPawn() {}

public:
	APawn(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, APawn)

	// The root component's velocity when physics moves it; else the movement component's; else zero.
	virtual FVector GetVelocity() const override;
	// The pawn's movement component: the first of its components that is one.
	virtual UPawnMovementComponent* GetMovementComponent() const;
	// Binds the player's input to the pawn.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);

	virtual FVector GetNavAgentLocation() const override { return GetActorLocation(); }
};
