// What the suite's main read before anything else ran.
#pragma once

#include "CoreTypes.h"

struct FEntrySnapshot
{
	TCHAR GameName[64];
	bool bIsGameAgnosticExecutable;
};

extern FEntrySnapshot GEntrySnapshot;
