// The registry of live objects, keyed by name.
#pragma once

#include "UObject/Object.h"

void HashObject(UObject* Object);
void UnhashObject(UObject* Object);
// Live objects of that name, in the order made.
const std::vector<UObject*>* FindObjectsNamed(FName Name);
