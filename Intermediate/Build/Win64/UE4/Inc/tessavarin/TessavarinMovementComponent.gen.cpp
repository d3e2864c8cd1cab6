// Reflection code of UTessavarinMovementComponent, as the engine's header tool writes it for
// TessavarinMovementComponent.h:
// - the class-object getter (IMPLEMENT_CLASS) hands the class's name, package, size, flags and hooks to
//   the engine's class-object factory on the first request;
// - the class construction builds the parent class and the package first, then completes the class
//   object's registration, adds the class's flags and configuration name, gives it its type
//   information and links it;
// - the registration record and the construction record queue both for the engine's start-up.

#include "UObject/GeneratedCppIncludes.h"
#include "TessavarinMovementComponent.h"
#ifdef _MSC_VER
#pragma warning (push)
#pragma warning (disable : 4883)
#endif
PRAGMA_DISABLE_DEPRECATION_WARNINGS
void EmptyLinkFunctionForGeneratedCodeTessavarinMovementComponent() {}
// Cross Module References
	TESSAVARIN_API UClass* Z_Construct_UClass_UTessavarinMovementComponent_NoRegister();
	TESSAVARIN_API UClass* Z_Construct_UClass_UTessavarinMovementComponent();
	ENGINE_API UClass* Z_Construct_UClass_UCharacterMovementComponent();
	UPackage* Z_Construct_UPackage__Script_tessavarin();
// End Cross Module References
	void UTessavarinMovementComponent::StaticRegisterNativesUTessavarinMovementComponent()
	{
	}
	UClass* Z_Construct_UClass_UTessavarinMovementComponent_NoRegister()
	{
		return UTessavarinMovementComponent::StaticClass();
	}
	UClass* Z_Construct_UClass_UTessavarinMovementComponent()
	{
		static UClass* OuterClass = nullptr;
		if (!OuterClass)
		{
			Z_Construct_UClass_UCharacterMovementComponent();
			Z_Construct_UPackage__Script_tessavarin();
			OuterClass = UTessavarinMovementComponent::StaticClass();
			if (!(OuterClass->ClassFlags & CLASS_Constructed))
			{
				UObjectForceRegistration(OuterClass);
				OuterClass->ClassFlags |= (EClassFlags)0x20b00084u;
				OuterClass->ClassConfigName = FName(TEXT("Engine"));
				static TCppClassTypeInfo<TCppClassTypeTraits<UTessavarinMovementComponent> > StaticCppClassTypeInfo;
				OuterClass->SetCppTypeInfo(&StaticCppClassTypeInfo);
				OuterClass->StaticLink();
#if WITH_METADATA
				UMetaData* MetaData = OuterClass->GetOutermost()->GetMetaData();
				MetaData->SetValue(OuterClass, TEXT("IncludePath"), TEXT("TessavarinMovementComponent.h"));
				MetaData->SetValue(OuterClass, TEXT("ModuleRelativePath"), TEXT("TessavarinMovementComponent.h"));
#endif
			}
		}
		check(OuterClass->GetClass());
		return OuterClass;
	}
	IMPLEMENT_CLASS(UTessavarinMovementComponent, 3770106810);
	static FCompiledInDefer Z_CompiledInDefer_UClass_UTessavarinMovementComponent(Z_Construct_UClass_UTessavarinMovementComponent, &UTessavarinMovementComponent::StaticClass, TEXT("/Script/tessavarin"), TEXT("UTessavarinMovementComponent"), false, nullptr, nullptr, nullptr);
	DEFINE_VTABLE_PTR_HELPER_CTOR(UTessavarinMovementComponent);
PRAGMA_ENABLE_DEPRECATION_WARNINGS
#ifdef _MSC_VER
#pragma warning (pop)
#endif
