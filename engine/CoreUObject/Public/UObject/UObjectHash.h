// Look-ups over every live object.
#pragma once

#include "UObject/Class.h"

#include <vector>

// Objects whose outer is Outer.
COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, std::vector<UObject*>& Results);
// The first of those objects that is a ClassToLookFor, or null; allocates nothing.
COREUOBJECT_API UObject* FindObjectWithOuter(const UObject* Outer, const UClass* ClassToLookFor);
// Classes that derive from Base, Base excluded.
COREUOBJECT_API void GetDerivedClasses(const UClass* Base, std::vector<UClass*>& Results);
// Number of live objects.
COREUOBJECT_API int32 GetNumObjects();
