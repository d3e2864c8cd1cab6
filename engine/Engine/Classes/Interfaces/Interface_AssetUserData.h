// Objects that carry user data assets.
#pragma once

#include "CoreUObject.h"

class ENGINE_API IInterface_AssetUserData
{
public:
	virtual ~IInterface_AssetUserData() = default;
	// Number of user data assets attached to the object.
	virtual int32 GetNumAssetUserData() const { return 0; }
};
