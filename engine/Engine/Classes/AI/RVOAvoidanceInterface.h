// Agents that take part in reciprocal velocity-obstacle avoidance.
#pragma once

#include "CoreUObject.h"

class ENGINE_API IRVOAvoidanceInterface
{
public:
	virtual ~IRVOAvoidanceInterface() = default;
	virtual void SetRVOAvoidanceUID(int32 UID) = 0;
	virtual int32 GetRVOAvoidanceUID() = 0;
	virtual FVector GetVelocityForRVOConsideration() = 0;
};
