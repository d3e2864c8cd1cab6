/*
 * Builds a character from two sub-objects and joins them: the capsule becomes the root, and the
 * movement component is told to move that capsule. Input set-up only records the component it was
 * given.
 */
#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));
FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// Made before the movement component, because it has to exist when it is handed over as the
	// updated component below.
	CapsuleComponent = ObjectInitializer.CreateDefaultSubobject<UCapsuleComponent>(this, CapsuleComponentName);
	RootComponent = CapsuleComponent;
	CharacterMovement = ObjectInitializer.CreateDefaultSubobject<UCharacterMovementComponent>(this, CharacterMovementComponentName);
	if (CharacterMovement != nullptr)
	{
		// This call also sets the movement component's owners; without it HasValidData stays false
		// and PerformMovement returns without moving anything.
		CharacterMovement->SetUpdatedComponent(CapsuleComponent);
	}
}

DEFINE_VTABLE_PTR_HELPER_CTOR(ACharacter)

UPawnMovementComponent* ACharacter::GetMovementComponent() const
{
	return CharacterMovement;
}

void ACharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	check(PlayerInputComponent);
	++NumPlayerInputSetups;
	LastPlayerInputComponent = PlayerInputComponent;
}

void ACharacter::BeginPlay()
{
	Super::BeginPlay();
}
