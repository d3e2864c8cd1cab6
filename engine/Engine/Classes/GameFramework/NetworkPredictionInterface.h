// Movement that predicts on clients and corrects from the server.
#pragma once

#include "CoreUObject.h"

class ENGINE_API INetworkPredictionInterface
{
public:
	virtual ~INetworkPredictionInterface() = default;
	virtual bool HasPredictionData_Client() const { return false; }
	virtual bool HasPredictionData_Server() const { return false; }
};
