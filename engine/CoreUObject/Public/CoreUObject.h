// The object system: objects, classes, packages, construction and registration.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectHash.h"
#include "Templates/Casts.h"
#include "Serialization/Archive.h"
