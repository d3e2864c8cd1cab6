// What the header tool's reflection units include.
#pragma once

#include "CoreUObject.h"

// Editor-only metadata is not part of a game build.
#ifndef WITH_METADATA
#define WITH_METADATA 0
#endif

#ifndef PRAGMA_DISABLE_DEPRECATION_WARNINGS
#define PRAGMA_DISABLE_DEPRECATION_WARNINGS
#define PRAGMA_ENABLE_DEPRECATION_WARNINGS
#endif
