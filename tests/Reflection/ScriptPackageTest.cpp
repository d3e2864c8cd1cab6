// The module's script package "/Script/tessavarin" after start-up: found, marked compiled in, given the
// module's GUID once, and the outer of both class objects.

#include "CoreUObject.h"
#include "TessavarinCharacterParent.h"
#include "TessavarinMovementComponent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Checks the package construction function in two settings. Identity, flags, GUID and the cost of
// repeated calls are read in the test's own process, while the call after an alteration runs in a
// death-test child. The altered flags and GUID therefore stay in the child, and the other cases
// see the package as start-up left it.
UPackage* Z_Construct_UPackage__Script_tessavarin();

namespace
{
const FGuid ModuleGuid(0xA479E39Bu, 0x10BC3DA9u, 0u, 0u);

// Alters the package's flags and GUID, runs the package construction again and reports on standard
// error what it returned and left.
[[noreturn]] void AlterPackageConstructAgainAndReport()
{
	UPackage* const Package = Z_Construct_UPackage__Script_tessavarin();
	// Assigning instead of or-ing drops PKG_CompiledIn, so a second call that wrote its flag again
	// would show as an extra bit in the report.
	Package->PackageFlags = PKG_EditorOnly;
	Package->Guid = FGuid(1u, 2u, 3u, 4u);
	UPackage* const Returned = Z_Construct_UPackage__Script_tessavarin();
	const FGuid Guid = Package->GetGuid();
	std::fprintf(stderr, "same=%s flags=0x%08x guid=%08x-%08x-%08x-%08x\n", Returned == Package ? "yes" : "no",
	             unsigned(Package->GetPackageFlags()), unsigned(Guid.A), unsigned(Guid.B), unsigned(Guid.C),
	             unsigned(Guid.D));
	std::fflush(stderr);
	std::_Exit(0);
}
} // namespace

TEST(ScriptPackageTest, IsTheCompiledInOuterOfBothClassesWithTheModulesGuid)
{
	UPackage* const Package = Z_Construct_UPackage__Script_tessavarin();
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(Package, FindPackage(nullptr, TEXT("/Script/tessavarin")));
	EXPECT_EQ(Package->GetName(), TEXT("/Script/tessavarin"));
	EXPECT_EQ(Package->GetOuter(), nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_EQ(Package->GetGuid(), ModuleGuid);

	EXPECT_EQ(ATessavarinCharacterParent::StaticClass()->GetOuter(), Package);
	EXPECT_EQ(UTessavarinMovementComponent::StaticClass()->GetOuter(), Package);
}

TEST(ScriptPackageTest, RepeatedCallsReturnTheCachedPackageWithoutWork)
{
	UPackage* const First = Z_Construct_UPackage__Script_tessavarin();
	// Both counters are read after the first call, so they can only move through work done by the
	// second and third.
	const uint64 Allocations = FMemory::GetStats().Allocations;
	const int32 NumNames = FName::GetNameTableSize();
	UPackage* const Second = Z_Construct_UPackage__Script_tessavarin();
	UPackage* const Third = Z_Construct_UPackage__Script_tessavarin();
	EXPECT_EQ(FMemory::GetStats().Allocations, Allocations);
	EXPECT_EQ(FName::GetNameTableSize(), NumNames);
	EXPECT_EQ(Second, First);
	EXPECT_EQ(Third, First);
}

TEST(ScriptPackageDeathTest, RepeatedCallWritesNeitherFlagsNorGuid)
{
	// The expected text is exactly what the helper wrote: PKG_EditorOnly alone and the GUID
	// 1-2-3-4, not the module's.
	EXPECT_EXIT(AlterPackageConstructAgainAndReport(), testing::ExitedWithCode(0),
	            "same=yes flags=0x00000040 guid=00000001-00000002-00000003-00000004");
}
