// The engine's everyday header: basic types, text, names, math, assertions and logging.
#pragma once

#include "CoreTypes.h"
#include "HAL/EngineMemory.h"
#include "Misc/CString.h"
#include "Containers/EngineString.h"
#include "UObject/NameTypes.h"
#include "Math/MathUtility.h"
#include "Math/Vector.h"
#include "Misc/Guid.h"
#include "Misc/AssertionMacros.h"
#include "Logging/LogMacros.h"
#include "CoreGlobals.h"
