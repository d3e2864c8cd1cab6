// Reflection declarations of ATessavarinCharacterParent, as the engine's header tool writes them for TessavarinCharacterParent.h.

#include "UObject/ObjectMacros.h"

#ifdef TESSAVARIN_TessavarinCharacterParent_generated_h
#error "TessavarinCharacterParent.generated.h already included, missing '#pragma once' in TessavarinCharacterParent.h"
#endif
#define TESSAVARIN_TessavarinCharacterParent_generated_h

// The package path given to DECLARE_CLASS must stay the name that the package's construct function
// looks up and the registration record repeats. The friend line lets the construct function reach
// private members.
#define tessavarin_Source_tessavarin_TessavarinCharacterParent_h_13_INCLASS_NO_PURE_DECLS \
private: \
	static void StaticRegisterNativesATessavarinCharacterParent(); \
	friend TESSAVARIN_API class UClass* Z_Construct_UClass_ATessavarinCharacterParent(); \
public: \
	DECLARE_CLASS(ATessavarinCharacterParent, ACharacter, COMPILED_IN_FLAGS(0), 0, TEXT("/Script/tessavarin"), NO_API)

// Copying or moving from outside the class fails to compile, as both constructors are private. The
// last macro passes an FObjectInitializer, so the class needs a constructor that accepts one.
#define tessavarin_Source_tessavarin_TessavarinCharacterParent_h_13_ENHANCED_CONSTRUCTORS \
private: \
	/* Objects of the class are made only by the object system. */ \
	NO_API ATessavarinCharacterParent(ATessavarinCharacterParent&&); \
	NO_API ATessavarinCharacterParent(const ATessavarinCharacterParent&); \
public: \
	DECLARE_VTABLE_PTR_HELPER_CTOR(NO_API, ATessavarinCharacterParent) \
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(ATessavarinCharacterParent) \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATessavarinCharacterParent)

// Ends in private:, so members declared after GENERATED_BODY() stay private until the next access
// specifier.
#define tessavarin_Source_tessavarin_TessavarinCharacterParent_h_13_GENERATED_BODY \
public: \
	tessavarin_Source_tessavarin_TessavarinCharacterParent_h_13_INCLASS_NO_PURE_DECLS \
	tessavarin_Source_tessavarin_TessavarinCharacterParent_h_13_ENHANCED_CONSTRUCTORS \
private:

#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID tessavarin_Source_tessavarin_TessavarinCharacterParent_h
