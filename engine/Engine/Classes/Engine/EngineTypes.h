// Types shared by the engine's gameplay classes.
#pragma once

#include "Engine/EngineBaseTypes.h"
