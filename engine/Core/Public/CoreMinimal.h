// The engine's everyday header: basic types, text, names, math, assertions and logging.
#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Misc/CString.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Misc/Guid.h"
#include "Misc/AssertionMacros.h"
#include "Logging/LogMacros.h"
#include "CoreGlobals.h"
