// Tick functions and the engine's basic enumerations of roles and movement modes.
#pragma once

#include "CoreUObject.h"

enum ETickingGroup : uint8
{
	TG_PrePhysics,
	TG_StartPhysics,
	TG_DuringPhysics,
	TG_EndPhysics,
	TG_PostPhysics,
	TG_PostUpdateWork,
	TG_LastDemotable,
	TG_NewlySpawned,
};

// The network role of an actor on this machine.
enum ENetRole : uint8
{
	ROLE_None,
	ROLE_SimulatedProxy,
	ROLE_AutonomousProxy,
	ROLE_Authority,
};

enum EMovementMode : uint8
{
	MOVE_None,
	MOVE_Walking,
	MOVE_NavWalking,
	MOVE_Falling,
	MOVE_Swimming,
	MOVE_Flying,
	MOVE_Custom,
};

// When and whether an object's per-frame tick runs.
struct FTickFunction
{
	ETickingGroup TickGroup = TG_PrePhysics;
	uint8 bTickEvenWhenPaused : 1;
	uint8 bCanEverTick : 1;
	uint8 bStartWithTickEnabled : 1;
	uint8 bAllowTickOnDedicatedServer : 1;

	FTickFunction() : bTickEvenWhenPaused(false), bCanEverTick(false), bStartWithTickEnabled(true), bAllowTickOnDedicatedServer(true)
	{
	}
};

struct FActorTickFunction : public FTickFunction
{
};
