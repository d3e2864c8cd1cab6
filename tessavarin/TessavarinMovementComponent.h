// The game's character movement: the engine's, with an air-acceleration rule for the velocity.

#pragma once

#include "CoreMinimal.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "TessavarinMovementComponent.generated.h"

// Character movement whose input can turn a fast character but not make it faster.
UCLASS()
class TESSAVARIN_API UTessavarinMovementComponent : public UCharacterMovementComponent
{
	GENERATED_BODY()

public:
	UTessavarinMovementComponent(const FObjectInitializer& ObjectInitializer);

	// Calls Super first, then recomputes the horizontal velocity from the pawn's velocity by the
	// air-acceleration rule, and ends with the avoidance step when avoidance is on.
	virtual void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration) override;
};
