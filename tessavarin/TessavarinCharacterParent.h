// The game's native character class, from which the game's characters derive.

#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "TessavarinCharacterParent.generated.h"

// A character that moves with the game's movement component and can tick.
UCLASS()
class TESSAVARIN_API ATessavarinCharacterParent : public ACharacter
{
	GENERATED_BODY()

public:
	// Has the character's movement component made as UTessavarinMovementComponent, then lets it tick.
	ATessavarinCharacterParent(const FObjectInitializer& ObjectInitializer);

protected:
	// Hands on to ACharacter's BeginPlay, unchanged.
	virtual void BeginPlay() override;

public:
	// Hands on to the parent's Tick, unchanged.
	virtual void Tick(float DeltaSeconds) override;

	// Hands on to ACharacter's input set-up, unchanged; the game binds its input in content.
	virtual void SetupPlayerInputComponent(class UInputComponent* PlayerInputComponent) override;
};
