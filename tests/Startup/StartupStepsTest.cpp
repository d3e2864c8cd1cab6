// The engine's start-up driven step by step from the state that static initialization leaves: each case
// runs in a fresh child process, which reports what it saw on standard error or dies with the engine's
// message.

#include "CoreUObject.h"
#include "Modules/ModuleManager.h"
#include "TessavarinCharacterParent.h"
#include "TessavarinMovementComponent.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

// Each test gives EXPECT_EXIT a helper that carries out some start-up steps and then either prints
// one line and leaves with code 0, or stops on a fatal engine error. The parent process compares
// the exit code and the text with what it builds from the case tables. The steps depend on each
// other: the records' register operations make the class objects, UObjectProcessRegistrants
// completes their registration, and the constructions then add their flags and links. All of this
// state is process-wide, so each scenario needs a child of its own.
UClass* Z_Construct_UClass_ATessavarinCharacterParent();
UClass* Z_Construct_UClass_ATessavarinCharacterParent_NoRegister();
UClass* Z_Construct_UClass_UTessavarinMovementComponent();
UClass* Z_Construct_UClass_UTessavarinMovementComponent_NoRegister();
UPackage* Z_Construct_UPackage__Script_tessavarin();

using namespace CompiledInInspection;

namespace
{
const TCHAR* const ScriptPackageName = TEXT("/Script/tessavarin");
const FGuid ModuleGuid(0xA479E39Bu, 0x10BC3DA9u, 0u, 0u);

// One of the module's classes with what its class object and construction must show.
struct FStartupClassCase
{
	const char* Label;
	// These are function pointers so that filling the tables calls nothing. A call would make the
	// class object, and the first request has to happen inside the child.
	UClass* (*StaticClass)();
	UClass* (*Construct)();
	UClass* (*ParentStaticClass)();
	const TCHAR* ParentName;
	const TCHAR* Name;
	const char* ConfigName;
	// Compared with the class object's flags after CLASS_Native has been taken out, as that bit is
	// reported separately.
	uint32 FactoryFlags;
	uint32 ConstructionMask;
	// The flags after registration and construction: the factory's, CLASS_Native, the configuration bit
	// inherited from the parent, and the mask.
	uint32 ConstructedFlags;
	const char* GeneratedUnit;
	// The line that the failed assertion reports in GeneratedUnit. It must be updated whenever
	// lines are added or removed above that test in the generated source.
	int32 FinalTestLine;
};

// The factory's 0x10000000 and the mask 0x20900080 join to 0x30900080. The 0x4 still missing from
// 0x30900084 is the inherited configuration bit, which neither of the two supplies.
const FStartupClassCase CharacterCase = {
    "Character",
    &ATessavarinCharacterParent::StaticClass,
    &Z_Construct_UClass_ATessavarinCharacterParent,
    &ACharacter::StaticClass,
    TEXT("Character"),
    TEXT("TessavarinCharacterParent"),
    "Game",
    0x10000000u,
    0x20900080u,
    0x30900084u,
    "TessavarinCharacterParent.gen.cpp",
    55,
};
// Here the factory flags and the mask both carry 0x4 already, so 0x10000004 | 0x20b00084 gives the
// full 0x30b00084.
const FStartupClassCase MovementCase = {
    "Movement",
    &UTessavarinMovementComponent::StaticClass,
    &Z_Construct_UClass_UTessavarinMovementComponent,
    &UCharacterMovementComponent::StaticClass,
    TEXT("CharacterMovementComponent"),
    TEXT("TessavarinMovementComponent"),
    "Engine",
    0x10000004u,
    0x20b00084u,
    0x30b00084u,
    "TessavarinMovementComponent.gen.cpp",
    54,
};
const FStartupClassCase ClassCases[] = {CharacterCase, MovementCase};

// GoogleTest appends this text to the test's name, so labels must differ between cases and contain
// only letters, digits or underscores.
std::string CaseName(const testing::TestParamInfo<FStartupClassCase>& Info)
{
	return Info.param.Label;
}

// GoogleTest finds this overload through the argument's namespace. Without it, a failing case
// would be described by the raw bytes of the structure.
void PrintTo(const FStartupClassCase& Case, std::ostream* Stream)
{
	*Stream << Case.Label;
}

std::string ToUtf8(const FName Name)
{
	return Name.ToString().ToUtf8();
}

const char* YesNo(bool bValue)
{
	return bValue ? "yes" : "no";
}

// Writes the child's report on standard error and ends the child.
[[noreturn]] void ExitWithReport(const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	std::vfprintf(stderr, Format, Args);
	va_end(Args);
	std::fputc('\n', stderr);
	std::fflush(stderr);
	// _Exit runs no static destructors or exit handlers over a half-started engine, and it need
	// not flush streams, hence the explicit flush before it.
	std::_Exit(0);
}

// The first two steps of start-up: every pending record's register operation, then the registration of
// every class object made meanwhile.
void RegisterRecordsAndCompleteRegistrations()
{
	for (FFieldCompiledInInfo* Record : PendingClassRecords())
	{
		Record->Register();
	}
	// This has to follow the whole loop: the Register calls queue the class objects, and their
	// engine parents with them, for this step to process.
	UObjectProcessRegistrants();
}

// Gives the queue's own entry, not a copy, or null when the object is not queued. Look it up after
// the last request that may add to the queue.
const FPendingRegistration* FindPendingRegistration(const UObject* Object)
{
	for (const FPendingRegistration& Registration : PendingRegistrations())
	{
		if (Registration.Object == Object)
		{
			return &Registration;
		}
	}
	return nullptr;
}

// Searches by name because the caller asks before the class object exists, and getting the object
// to search for would create it.
bool IsPendingUnderName(const TCHAR* Name)
{
	for (const FPendingRegistration& Registration : PendingRegistrations())
	{
		if (FString(Registration.Name) == Name)
		{
			return true;
		}
	}
	return false;
}

// EXPECT_EXIT takes a regular expression, so literal text with special characters has to be
// escaped: "[File:" becomes "\[File:" and the dot in a path name becomes "\.".
std::string QuoteRegex(const std::string& Text)
{
	std::string Quoted;
	for (const char Char : Text)
	{
		if (std::string("\\^$.|?*+()[]{}").find(Char) != std::string::npos)
		{
			Quoted += '\\';
		}
		Quoted += Char;
	}
	return Quoted;
}

// Reports and expected texts share this fixed width, so 0x40 reads 0x00000040 on both sides. The
// ten characters and the terminator fit in the 16.
std::string Hex(uint32 Value)
{
	char Text[16];
	std::snprintf(Text, sizeof(Text), "0x%08x", unsigned(Value));
	return Text;
}

class ClassObjectStartupDeathTest : public testing::TestWithParam<FStartupClassCase>
{
};
using ConstructionStartupDeathTest = ClassObjectStartupDeathTest;

// The first request for the class, before anything else has asked for a class object.
[[noreturn]] void RequestClassObjectAndReport(const FStartupClassCase& Case)
{
	// Must be read before the class is requested. Afterwards the parent is queued in any case, and
	// it could no longer be told who put it there.
	const bool bParentPendingBefore = IsPendingUnderName(Case.ParentName);
	UClass* const Class = Case.StaticClass();
	const uint32 Flags = uint32(Class->ClassFlags);
	const EClassCastFlags CastFlags = Class->ClassCastFlags;
	const FString ConfigText(Class->ClassConfigNameText);

	// Taken after the class's own request: if asking for the parent then leaves the count
	// unchanged, the parent had already been made by that request.
	const int32 MadeBeforeParentRequest = NumClassObjectsMade();
	UClass* const Parent = Case.ParentStaticClass();
	const bool bParentMadeByTheRequest =
	    !bParentPendingBefore && NumClassObjectsMade() == MadeBeforeParentRequest && Class->GetSuperClass() == Parent &&
	    FindPendingRegistration(Parent) != nullptr && FString(FindPendingRegistration(Parent)->Name) == Case.ParentName;

	const FPendingRegistration* const Own = FindPendingRegistration(Class);
	ExitWithReport("factory flags=%s native=%s cast=%llu config=%s; parent made by the request: %s; queued as %s %s",
	               Hex(Flags & ~uint32(CLASS_Native)).c_str(), YesNo(Flags & CLASS_Native),
	               (unsigned long long)CastFlags, ConfigText.ToUtf8().c_str(), YesNo(bParentMadeByTheRequest),
	               Own ? FString(Own->PackageName).ToUtf8().c_str() : "nothing",
	               Own ? FString(Own->Name).ToUtf8().c_str() : "nothing");
}

// The register operations of the two pending records, twice.
[[noreturn]] void RegisterRecordsTwiceAndReport()
{
	const std::vector<FFieldCompiledInInfo*>& Records = PendingClassRecords();
	UClass* const Character = Records[0]->Register();
	UClass* const Movement = Records[1]->Register();
	// Counted after both first calls, so the reported difference covers only the repeats through
	// Register, StaticClass and the _NoRegister functions. It must be 0.
	const int32 Made = NumClassObjectsMade();
	const bool bCharacterSame = Character == Records[0]->Register() &&
	                            Character == ATessavarinCharacterParent::StaticClass() &&
	                            Character == Z_Construct_UClass_ATessavarinCharacterParent_NoRegister();
	const bool bMovementSame = Movement == Records[1]->Register() &&
	                           Movement == UTessavarinMovementComponent::StaticClass() &&
	                           Movement == Z_Construct_UClass_UTessavarinMovementComponent_NoRegister();
	ExitWithReport("character record gives its class object: %s; movement record: %s; made again: %d",
	               YesNo(Character != nullptr && bCharacterSame), YesNo(Movement != nullptr && bMovementSame),
	               NumClassObjectsMade() - Made);
}

// How the two constructions of start-up leave the class objects.
struct FConstructionOrder
{
	const char* Label;
	const FStartupClassCase* First;
	const FStartupClassCase* Second;
	// Set on both class objects before the constructions, when not null.
	const TCHAR* PresetConfigName;
	// Only the character's name depends on the preset. The movement class must end with "Engine"
	// even when "Preset" was set on it, so its construction replaces the name while the
	// character's keeps it.
	const char* ExpectedCharacterConfig;
};

// RegisteredFlags must have been read before the construction. The flags now have to equal that
// value joined with the mask and nothing more. For the character this also shows that registration
// had already brought the 0x4, as the mask 0x20900080 lacks it.
std::string DescribeConstructedClass(const FStartupClassCase& Case, uint32 RegisteredFlags)
{
	UClass* const Class = Case.StaticClass();
	const ICppClassTypeInfo* const TypeInfo = Class->GetCppTypeInfo();
	char Line[256];
	std::snprintf(Line, sizeof(Line),
	              "%s flags=%s mask-only-added=%s config=%s typeinfo=%s links=%d parent-constructed=%s",
	              FString(Case.Name).ToUtf8().c_str(), Hex(uint32(Class->ClassFlags)).c_str(),
	              YesNo(uint32(Class->ClassFlags) == (RegisteredFlags | Case.ConstructionMask)),
	              ToUtf8(Class->GetConfigName()).c_str(),
	              TypeInfo == nullptr ? "null" : (TypeInfo->IsAbstract() ? "abstract" : "not-abstract"),
	              int(Class->LinkCount), YesNo(Case.ParentStaticClass()->HasAnyClassFlags(CLASS_Constructed)));
	return Line;
}

[[noreturn]] void ConstructInOrderAndReport(const FConstructionOrder& Order)
{
	RegisterRecordsAndCompleteRegistrations();
	if (Order.PresetConfigName != nullptr)
	{
		// Written between registration and construction, so a preset name that survives into the
		// report was left alone by the construction.
		CharacterCase.StaticClass()->ClassConfigName = FName(Order.PresetConfigName);
		MovementCase.StaticClass()->ClassConfigName = FName(Order.PresetConfigName);
	}
	// Both values are read before either construction runs, so that flags added by the first
	// cannot slip into the baseline of the second.
	const uint32 CharacterRegistered = uint32(CharacterCase.StaticClass()->ClassFlags);
	const uint32 MovementRegistered = uint32(MovementCase.StaticClass()->ClassFlags);
	// Separate statements fix the order and make both constructions run. Joined with && in one
	// expression, a mismatch in the first would skip the second.
	const bool bFirstReturnsItsClass = Order.First->Construct() == Order.First->StaticClass();
	const bool bSecondReturnsItsClass = Order.Second->Construct() == Order.Second->StaticClass();
	UPackage* const Package = FindPackage(nullptr, ScriptPackageName);
	ExitWithReport("%s; %s; returned their classes: %s; package guid set: %s",
	               DescribeConstructedClass(CharacterCase, CharacterRegistered).c_str(),
	               DescribeConstructedClass(MovementCase, MovementRegistered).c_str(),
	               YesNo(bFirstReturnsItsClass && bSecondReturnsItsClass),
	               YesNo(Package != nullptr && Package->GetGuid() == ModuleGuid));
}

// Repeats the layout of DescribeConstructedClass with the required answers filled in, so the two
// formats must be changed together.
std::string ExpectedConstructedClass(const FStartupClassCase& Case, const char* Config)
{
	char Line[256];
	std::snprintf(Line, sizeof(Line),
	              "%s flags=%s mask-only-added=yes config=%s typeinfo=not-abstract links=1 parent-constructed=yes",
	              FString(Case.Name).ToUtf8().c_str(), Hex(Case.ConstructedFlags).c_str(), Config);
	return Line;
}

void PrintTo(const FConstructionOrder& Order, std::ostream* Stream)
{
	*Stream << Order.Label;
}

class ConstructionOrderStartupDeathTest : public testing::TestWithParam<FConstructionOrder>
{
};

// The report names the character first whichever class was constructed first, so CharacterFirst
// and MovementFirst must give identical text.
const FConstructionOrder ConstructionOrders[] = {
    {"CharacterFirst", &CharacterCase, &MovementCase, nullptr, "Game"},
    {"MovementFirst", &MovementCase, &CharacterCase, nullptr, "Game"},
    {"PresetConfigNames", &CharacterCase, &MovementCase, TEXT("Preset"), "Preset"},
};

// A construction whose class object is already marked constructed when it takes it.
[[noreturn]] void ConstructAlreadyConstructedAndReport(const FStartupClassCase& Case)
{
	RegisterRecordsAndCompleteRegistrations();
	UClass* const Class = Case.StaticClass();
	// With this bit set the construction must skip its work and only return the class. The name
	// set next makes that visible for the movement class too, whose construction would otherwise
	// write "Engine".
	Class->ClassFlags |= CLASS_Constructed;
	Class->ClassConfigName = FName(TEXT("Preset"));
	const EClassFlags Flags = Class->ClassFlags;
	UClass* const Returned = Case.Construct();
	ExitWithReport("same=%s flags kept=%s config=%s typeinfo=%s links=%d", YesNo(Returned == Class),
	               YesNo(Class->ClassFlags == Flags), ToUtf8(Class->GetConfigName()).c_str(),
	               Class->GetCppTypeInfo() ? "set" : "null", int(Class->LinkCount));
}

// A construction whose class object is marked constructed while its registration is still pending, so
// that nothing gives it its own class. Its engine parents are registered and its package exists, so
// that the steps before the final test can run.
void ConstructUnregisteredButMarked(const FStartupClassCase& Case)
{
	UClass* const Class = Case.StaticClass();
	// Only the parent is registered. Forcing the class itself would give it its own class, and the
	// final test would then pass.
	UObjectForceRegistration(Case.ParentStaticClass());
	// Without the package, the construction would stop at the failed cast to Package and never
	// reach the final test.
	CreatePackage(nullptr, ScriptPackageName);
	Class->ClassFlags |= CLASS_Constructed;
	// Expected not to return. If it did, the child would come back from the statement without
	// exiting and the death test would fail.
	Case.Construct();
}

// The package construction's first call, with a package made beforehand with other flags and a GUID.
struct FPackageFlagsCase
{
	const char* Label;
	uint32 FlagsBefore;
	uint32 FlagsAfter;
};

// In the last case PKG_CompiledIn is set beforehand: or-ing it in leaves the value as it was,
// while adding or toggling it would change the flags.
const FPackageFlagsCase PackageFlagsCases[] = {
    {"NoFlags", PKG_None, PKG_CompiledIn},
    {"OtherFlags", PKG_ServerSideOnly | PKG_EditorOnly, PKG_ServerSideOnly | PKG_EditorOnly | PKG_CompiledIn},
    {"AlreadyCompiledIn", PKG_ClientOptional | PKG_CompiledIn, PKG_ClientOptional | PKG_CompiledIn},
};

void PrintTo(const FPackageFlagsCase& Case, std::ostream* Stream)
{
	*Stream << Case.Label;
}

class PackageStartupDeathTest : public testing::TestWithParam<FPackageFlagsCase>
{
};

[[noreturn]] void ConstructPackageAndReport(const FPackageFlagsCase& Case)
{
	// The package construction looks the package up and does not make it, so it has to exist
	// before the first call.
	UPackage* const Package = CreatePackage(nullptr, ScriptPackageName);
	Package->PackageFlags = Case.FlagsBefore;
	// A GUID unlike the module's, so that the report shows whether the first call replaced it.
	Package->Guid = FGuid(1u, 2u, 3u, 4u);
	UPackage* const First = Z_Construct_UPackage__Script_tessavarin();
	UPackage* const Second = Z_Construct_UPackage__Script_tessavarin();
	const FGuid Guid = Package->GetGuid();
	ExitWithReport("same=%s flags=%s guid=%08x-%08x-%08x-%08x", YesNo(First == Package && Second == Package),
	               Hex(Package->GetPackageFlags()).c_str(), unsigned(Guid.A), unsigned(Guid.B), unsigned(Guid.C),
	               unsigned(Guid.D));
}

std::string DescribeDefaultObject(const FStartupClassCase& Case)
{
	UClass* const Class = Case.StaticClass();
	// This getter does not create a missing default object, so "none" can really appear and the
	// report does not produce what it describes.
	const UObject* const Default = Class->GetDefaultObjectIfExists();
	return FString(Case.Name).ToUtf8() + " constructed=" + YesNo(Class->HasAnyClassFlags(CLASS_Constructed)) +
	       " default=" + (Default ? Default->GetPathName().ToUtf8() : std::string("none"));
}

// The whole start-up processing of compiled-in classes.
[[noreturn]] void ProcessAndReport()
{
	ProcessNewlyLoadedUObjects();
	std::string InPackage;
	if (UPackage* const Package = FindPackage(nullptr, ScriptPackageName))
	{
		std::vector<UObject*> Objects;
		GetObjectsWithOuter(Package, Objects);
		for (const UObject* Object : Objects)
		{
			// Each name brings its own leading space, as the format has none after "package
			// holds". The list stays empty when there is no package.
			InPackage += " " + Object->GetName().ToUtf8();
		}
	}
	const bool bModuleRegistered =
	    FModuleManager::Get().StaticallyLinkedModuleInitializers.count(FName(TEXT("tessavarin"), FNAME_Find)) == 1;
	ExitWithReport("pending records=%zu constructions=%zu registrations=%zu; %s; %s; package holds%s; module "
	               "registered: %s",
	               PendingClassRecords().size(), PendingConstructions().size(), PendingRegistrations().size(),
	               DescribeDefaultObject(CharacterCase).c_str(), DescribeDefaultObject(MovementCase).c_str(),
	               InPackage.c_str(), YesNo(bModuleRegistered));
}
} // namespace

// The child starts the program anew and runs the test body up to its EXPECT_EXIT. Code ahead of
// that statement must therefore not touch class objects, or the request in the helper would no
// longer be the first.
TEST_P(ClassObjectStartupDeathTest, FirstRequestHandsTheFactoryItsValuesAndMakesTheParent)
{
	const FStartupClassCase& Case = GetParam();
	const std::string Expected =
	    std::string("factory flags=") + Hex(Case.FactoryFlags) + " native=yes cast=0 config=" + Case.ConfigName +
	    "; parent made by the request: yes; queued as /Script/tessavarin " + FString(Case.Name).ToUtf8();
	EXPECT_EXIT(RequestClassObjectAndReport(Case), testing::ExitedWithCode(0), QuoteRegex(Expected));
}

TEST(RecordStartupDeathTest, RegisterOperationsGiveTheClassObjectsOnce)
{
	EXPECT_EXIT(RegisterRecordsTwiceAndReport(), testing::ExitedWithCode(0),
	            "character record gives its class object: yes; movement record: yes; made again: 0");
}

TEST_P(ConstructionOrderStartupDeathTest, ConstructionsAddTheirMasksToTheRegisteredFlags)
{
	const FConstructionOrder& Order = GetParam();
	const std::string Expected = ExpectedConstructedClass(CharacterCase, Order.ExpectedCharacterConfig) + "; " +
	                             ExpectedConstructedClass(MovementCase, "Engine") +
	                             "; returned their classes: yes; package guid set: yes";
	EXPECT_EXIT(ConstructInOrderAndReport(Order), testing::ExitedWithCode(0), QuoteRegex(Expected));
}

TEST_P(ConstructionStartupDeathTest, AlreadyConstructedClassObjectIsLeftAsItIs)
{
	EXPECT_EXIT(ConstructAlreadyConstructedAndReport(GetParam()), testing::ExitedWithCode(0),
	            "same=yes flags kept=yes config=Preset typeinfo=null links=0");
}

TEST_P(ConstructionStartupDeathTest, ClassObjectWithoutOwnClassFailsTheFinalTest)
{
	const FStartupClassCase& Case = GetParam();
	const std::string Expected =
	    QuoteRegex("Fatal error: Assertion failed: OuterClass->GetClass() [File:") + "[^]]*/" +
	    QuoteRegex(std::string(Case.GeneratedUnit) + "] [Line: " + std::to_string(Case.FinalTestLine) + "]");
	EXPECT_EXIT(ConstructUnregisteredButMarked(Case), testing::ExitedWithCode(FDebug::FatalExitCode), Expected);
}

TEST_P(PackageStartupDeathTest, FirstCallAddsCompiledInKeepsOtherFlagsAndSetsTheGuid)
{
	const FPackageFlagsCase& Case = GetParam();
	const std::string Expected =
	    std::string("same=yes flags=") + Hex(Case.FlagsAfter) + " guid=a479e39b-10bc3da9-00000000-00000000";
	EXPECT_EXIT(ConstructPackageAndReport(Case), testing::ExitedWithCode(0), Expected);
}

// Shares a suite name with the parameterized cases without a clash, because those run under the
// PackageFlags/ prefix.
TEST(PackageStartupDeathTest, MissingPackageStopsTheProgram)
{
	EXPECT_EXIT(Z_Construct_UPackage__Script_tessavarin(), testing::ExitedWithCode(FDebug::FatalExitCode),
	            "LogCasts: Fatal: Cast of nullptr to Package failed");
}

TEST(ProcessingStartupDeathTest, StartUpRegistersConstructsAndMakesTheDefaultObjects)
{
	// The order of the names is part of the expectation: both class objects are listed before both
	// default objects.
	EXPECT_EXIT(ProcessAndReport(), testing::ExitedWithCode(0),
	            QuoteRegex("pending records=0 constructions=0 registrations=0; "
	                       "TessavarinCharacterParent constructed=yes "
	                       "default=/Script/tessavarin.Default__TessavarinCharacterParent; "
	                       "TessavarinMovementComponent constructed=yes "
	                       "default=/Script/tessavarin.Default__TessavarinMovementComponent; "
	                       "package holds TessavarinCharacterParent TessavarinMovementComponent "
	                       "Default__TessavarinCharacterParent Default__TessavarinMovementComponent; "
	                       "module registered: yes"));
}

INSTANTIATE_TEST_SUITE_P(ModuleClasses, ClassObjectStartupDeathTest, testing::ValuesIn(ClassCases), CaseName);
// The alias stands for the same fixture class, but TEST_P registers tests under the name as
// written. The construction suite therefore needs this instantiation of its own for its tests to
// run.
INSTANTIATE_TEST_SUITE_P(ModuleClasses, ConstructionStartupDeathTest, testing::ValuesIn(ClassCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Orders, ConstructionOrderStartupDeathTest, testing::ValuesIn(ConstructionOrders),
                         [](const testing::TestParamInfo<FConstructionOrder>& Info) { return Info.param.Label; });
INSTANTIATE_TEST_SUITE_P(PackageFlags, PackageStartupDeathTest, testing::ValuesIn(PackageFlagsCases),
                         [](const testing::TestParamInfo<FPackageFlagsCase>& Info) { return Info.param.Label; });
