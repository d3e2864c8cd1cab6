// The members that a fixture class declares, as a class's .generated.h spells them out for the engine's
// own classes: the class's identity for its class-object getter, its within class and its hooks. The
// class adds its own StaticRegisterNatives<Class>() and constructor.
#pragma once

#include "CoreUObject.h"

#define TESTS_FIXTURE_CLASS(TClass, TSuperClass, TStaticFlags, TCastFlags, TPackage, TWithinClass)                     \
	DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TCastFlags, TPackage, NO_API)                                     \
	DECLARE_WITHIN(TWithinClass)                                                                                       \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass)                                                         \
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(TClass)

// The package of the fixture classes.
#define TESTS_PACKAGE TEXT("/Script/TessavarinTests")
