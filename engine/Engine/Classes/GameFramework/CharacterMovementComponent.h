// UCharacterMovementComponent: the movement of a character: walking and falling, the velocity of each
// movement step, and avoidance.
#pragma once

#include "AI/RVOAvoidanceInterface.h"
#include "GameFramework/Character.h"
#include "GameFramework/NetworkPredictionInterface.h"
#include "GameFramework/PawnMovementComponent.h"

class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent,
											   public IRVOAvoidanceInterface,
											   public INetworkPredictionInterface
{
	DECLARE_CLASS(UCharacterMovementComponent, UPawnMovementComponent, COMPILED_IN_FLAGS(CLASS_Config), CASTCLASS_None,
				  TEXT("/Script/Engine"), ENGINE_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCharacterMovementComponent)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UCharacterMovementComponent)
	static void StaticRegisterNativesUCharacterMovementComponent() {}

public:
	UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer);
	DECLARE_VTABLE_PTR_HELPER_CTOR(ENGINE_API, UCharacterMovementComponent)

	// Shortest movement step that moves anything, seconds.
	static constexpr float MIN_TICK_TIME = 1e-6f;

	// Also makes the updated component's actor, when it is a character, the character owner.
	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	virtual float GetMaxSpeed() const override;
	virtual float GetMaxAcceleration() const { return MaxAcceleration; }

	// The velocity of one movement step from Acceleration, friction and braking, ending with the
	// avoidance step when avoidance is on. Returns at once, leaving Velocity as it is, without valid
	// data, under root motion, for a step shorter than MIN_TICK_TIME (or not a number), and for a
	// simulated proxy. Defined below the class, so that a derived class's Super:: call makes these
	// checks in place and calls out only for the computation.
	virtual void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration);
	// Slows Velocity down by friction and braking, never reversing it.
	virtual void ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration);
	// Adjusts Velocity to steer clear of other avoiding agents.
	virtual void CalcAvoidanceVelocity(float DeltaTime);

	// One movement update: the current mode's velocity, gravity when falling, and the move.
	virtual void PerformMovement(float DeltaTime);
	virtual void SetMovementMode(EMovementMode NewMovementMode) { MovementMode = NewMovementMode; }
	bool IsFalling() const { return MovementMode == MOVE_Falling; }
	bool IsMovingOnGround() const { return MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking; }
	float GetGravityZ() const { return GravityZ * GravityScale; }

	// Whether there is a character to move and a component to move it by.
	bool HasValidData() const { return UpdatedComponent != nullptr && CharacterOwner != nullptr; }
	ACharacter* GetCharacterOwner() const { return CharacterOwner; }

	virtual void SetRVOAvoidanceUID(int32 UID) override { AvoidanceUID = UID; }
	virtual int32 GetRVOAvoidanceUID() override { return AvoidanceUID; }
	virtual FVector GetVelocityForRVOConsideration() override { return Velocity; }
	virtual bool HasPredictionData_Client() const override { return false; }
	virtual bool HasPredictionData_Server() const override { return false; }

	ACharacter* CharacterOwner = nullptr;
	// The input acceleration of the step, units per second squared.
	FVector Acceleration = FVector::ZeroVector;
	EMovementMode MovementMode = MOVE_Walking;
	float MaxWalkSpeed = 600.f;
	float MaxAcceleration = 2048.f;
	float GroundFriction = 8.f;
	float BrakingDecelerationWalking = 2048.f;
	float BrakingDecelerationFalling = 0.f;
	float FallingLateralFriction = 0.f;
	float GravityZ = -980.f;
	float GravityScale = 1.f;
	int32 AvoidanceUID = 0;
	uint8 bUseRVOAvoidance : 1;

	// What the avoidance step has been given, for whoever watches the component.
	int32 NumAvoidanceSteps = 0;
	float LastAvoidanceDeltaTime = 0.f;
	FVector LastAvoidanceVelocity = FVector::ZeroVector;

protected:
	void PhysWalking(float DeltaTime);
	void PhysFalling(float DeltaTime);

private:
	// CalcVelocity once none of its reasons to return at once holds.
	void ComputeVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration);
};

inline void UCharacterMovementComponent::CalcVelocity(float DeltaTime, float Friction, bool bFluid,
													  float BrakingDeceleration)
{
	// Written as "not at least" so that a step that is not a number returns too.
	if (!HasValidData() || CharacterOwner->IsPlayingRootMotion() || !(DeltaTime >= MIN_TICK_TIME) ||
		CharacterOwner->Role == ROLE_SimulatedProxy)
	{
		return;
	}
	ComputeVelocity(DeltaTime, Friction, bFluid, BrakingDeceleration);
}
