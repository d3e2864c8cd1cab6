// FArchive: what serialization and linking read and write through. The stand-in needs only its identity.
#pragma once

#include "CoreTypes.h"

class FArchive
{
public:
	FArchive() = default;
	virtual ~FArchive() = default;
};
