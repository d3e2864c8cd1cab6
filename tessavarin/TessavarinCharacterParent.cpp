// The game's native character class.

#include "TessavarinCharacterParent.h"
#include "TessavarinMovementComponent.h"

// Swaps in UTessavarinMovementComponent by naming its class before Super runs, because
// ACharacter's constructor is what creates that subobject; everything else is left to the engine,
// with the overrides only forwarding to Super.
ATessavarinCharacterParent::ATessavarinCharacterParent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UTessavarinMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	PrimaryActorTick.bCanEverTick = true;
}

void ATessavarinCharacterParent::BeginPlay()
{
	Super::BeginPlay();
}

void ATessavarinCharacterParent::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}

void ATessavarinCharacterParent::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
}
