// ACharacter: a pawn that walks, with a capsule as its root and a character movement component.
#pragma once

#include "GameFramework/Pawn.h"

class UCapsuleComponent;
class UCharacterMovementComponent;

class ENGINE_API ACharacter : public APawn
{
	DECLARE_CLASS(ACharacter, APawn, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/Engine"), ENGINE_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ACharacter)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(ACharacter)
	static void StaticRegisterNativesACharacter() {}

public:
	// Makes the capsule and the movement component; a derived class may choose their classes.
	ACharacter(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, ACharacter)

	// Sub-object names of the movement component ("CharMoveComp") and the capsule.
	static FName CharacterMovementComponentName;
	static FName CapsuleComponentName;

	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	virtual UPawnMovementComponent* GetMovementComponent() const override;

	// Requires a component and binds nothing.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// Whether animation root motion drives the character.
	bool IsPlayingRootMotion() const { return bPlayingRootMotion; }

	UCharacterMovementComponent* CharacterMovement = nullptr;
	UCapsuleComponent* CapsuleComponent = nullptr;
	// Set while an animation's root motion moves the character.
	bool bPlayingRootMotion = false;

	// What the player-input set-up has been given, for whoever watches the character.
	int32 NumPlayerInputSetups = 0;
	UInputComponent* LastPlayerInputComponent = nullptr;

protected:
	virtual void BeginPlay() override;
};
