// Reflection declarations of UTessavarinMovementComponent, as the engine's header tool writes them for TessavarinMovementComponent.h.

#include "UObject/ObjectMacros.h"

#ifdef TESSAVARIN_TessavarinMovementComponent_generated_h
#error "TessavarinMovementComponent.generated.h already included, missing '#pragma once' in TessavarinMovementComponent.h"
#endif
#define TESSAVARIN_TessavarinMovementComponent_generated_h

// CLASS_Config marks the class as one that reads settings from a configuration file; the construct
// function names that file by setting ClassConfigName to Engine.
#define tessavarin_Source_tessavarin_TessavarinMovementComponent_h_13_INCLASS_NO_PURE_DECLS \
private: \
	static void StaticRegisterNativesUTessavarinMovementComponent(); \
	friend TESSAVARIN_API class UClass* Z_Construct_UClass_UTessavarinMovementComponent(); \
public: \
	DECLARE_CLASS(UTessavarinMovementComponent, UCharacterMovementComponent, COMPILED_IN_FLAGS(0 | CLASS_Config), 0, TEXT("/Script/tessavarin"), NO_API)

// The vtable helper constructor is only declared here; its definition comes from
// DEFINE_VTABLE_PTR_HELPER_CTOR in the .gen.cpp, so the two must stay paired.
#define tessavarin_Source_tessavarin_TessavarinMovementComponent_h_13_ENHANCED_CONSTRUCTORS \
private: \
	/* Objects of the class are made only by the object system. */ \
	NO_API UTessavarinMovementComponent(UTessavarinMovementComponent&&); \
	NO_API UTessavarinMovementComponent(const UTessavarinMovementComponent&); \
public: \
	DECLARE_VTABLE_PTR_HELPER_CTOR(NO_API, UTessavarinMovementComponent) \
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UTessavarinMovementComponent) \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTessavarinMovementComponent)

// The 13 is the header line where GENERATED_BODY() stands. If that macro moves, the name it builds
// no longer matches until the header tool runs again.
#define tessavarin_Source_tessavarin_TessavarinMovementComponent_h_13_GENERATED_BODY \
public: \
	tessavarin_Source_tessavarin_TessavarinMovementComponent_h_13_INCLASS_NO_PURE_DECLS \
	tessavarin_Source_tessavarin_TessavarinMovementComponent_h_13_ENHANCED_CONSTRUCTORS \
private:

#undef CURRENT_FILE_ID
// Each generated header redefines this id, so the last one included wins. Including another after
// this one would make GENERATED_BODY() look for that header's macros.
#define CURRENT_FILE_ID tessavarin_Source_tessavarin_TessavarinMovementComponent_h
