// Agents that the navigation system moves.
#pragma once

#include "CoreUObject.h"

class ENGINE_API INavAgentInterface
{
public:
	virtual ~INavAgentInterface() = default;
	// Where the agent stands, for path finding.
	virtual FVector GetNavAgentLocation() const = 0;
	virtual bool IsFollowingAPath() const { return false; }
};
