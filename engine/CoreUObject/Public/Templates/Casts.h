// Casts between object classes, checked against the object's class object.
#pragma once

#include "UObject/Class.h"

COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogUObjectGlobals, Log, All);

// Stops the program: logs "Cast of <object> to <class> failed" in LogCasts at fatal level.
[[noreturn]] COREUOBJECT_API void CastLogError(const UObject* Object, const UClass* Class);

template <class To> To* Cast(UObject* Src)
{
	return Src && Src->IsA(To::StaticClass()) ? static_cast<To*>(Src) : nullptr;
}
template <class To> const To* Cast(const UObject* Src)
{
	return Src && Src->IsA(To::StaticClass()) ? static_cast<const To*>(Src) : nullptr;
}

// The form that does not accept null: a null object or one of another class stops the program.
template <class To> To* CastChecked(UObject* Src)
{
	if (Src == nullptr || !Src->IsA(To::StaticClass()))
	{
		CastLogError(Src, To::StaticClass());
	}
	return static_cast<To*>(Src);
}
