/*
 * Exercises the table behind FName: text is entered once, matched without regard to letter case,
 * found from 8-bit or 16-bit text, and treated as NAME_None when empty. The tests share one table
 * for the whole process and take nothing out of it. Each test therefore uses spellings of its own
 * and measures growth against a size read at its start.
 */
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

namespace
{
// Made while the program's static initializers run, before the name table has been asked for in main.
const FName GStaticInitName("TessavarinTestsMadeAtStaticInit");
} // namespace

TEST(NameTest, FindGivesNoneForAnUnknownNameAndAddsNothing)
{
	const int32 SizeBefore = FName::GetNameTableSize();
	const FName Unknown(TEXT("TessavarinTestsNeverAdded"), FNAME_Find);
	EXPECT_TRUE(Unknown.IsNone());
	EXPECT_EQ(Unknown, FName(NAME_None));
	// The 8-bit lookup runs before the size check, so the unchanged size covers both constructors.
	EXPECT_EQ(FName("TessavarinTestsNeverAdded", FNAME_Find), FName(NAME_None));
	EXPECT_EQ(FName::GetNameTableSize(), SizeBefore);
}

TEST(NameTest, AddEntersTheTextOnceAndFindGivesItBack)
{
	const int32 SizeBefore = FName::GetNameTableSize();
	const FName Added(TEXT("TessavarinTestsAdded"), FNAME_Add);
	EXPECT_FALSE(Added.IsNone());
	EXPECT_EQ(Added.ToString(), FString(TEXT("TessavarinTestsAdded")));
	// Growth by exactly one needs a spelling that nothing has entered earlier, in any letter case.
	EXPECT_EQ(FName::GetNameTableSize(), SizeBefore + 1);

	EXPECT_EQ(FName(TEXT("TessavarinTestsAdded"), FNAME_Find), Added);
	EXPECT_EQ(FName(TEXT("TessavarinTestsAdded"), FNAME_Add), Added);
	EXPECT_EQ(FName::GetNameTableSize(), SizeBefore + 1);
	// No find type is given here, so this text is added; that is why it comes after the last size
	// check.
	EXPECT_NE(FName(TEXT("TessavarinTestsAdded2")), Added);
}

TEST(NameTest, LetterCaseDoesNotMatterAndTheFirstSpellingIsKept)
{
	const FName First(TEXT("TessavarinTestsMixedCase"));
	EXPECT_EQ(FName(TEXT("TESSAVARINTESTSMIXEDCASE"), FNAME_Find), First);
	EXPECT_EQ(FName(TEXT("tessavarintestsmixedcase"), FNAME_Add), First);
	EXPECT_EQ(FName(TEXT("tessavarintestsmixedcase")).ToString(), FString(TEXT("TessavarinTestsMixedCase")));
}

TEST(NameTest, EightBitAndSixteenBitTextGiveTheSameName)
{
	// The literal for "Straße" is split after \x9f because a hexadecimal escape takes in every hex
	// digit that follows, and the "e" would become part of it. "Ωmega" needs no split, since "m"
	// is not a hex digit.
	const struct
	{
		const ANSICHAR* Narrow;
		const TCHAR* Wide;
	} Cases[] = {
	    {"TessavarinTestsAscii", TEXT("TessavarinTestsAscii")},
	    // UTF-8 bytes of "Straße" and "Ωmega".
	    {"TessavarinTestsStra\xc3\x9f"
	     "e",
	     TEXT("TessavarinTestsStraße")},
	    {"TessavarinTests\xce\xa9mega", TEXT("TessavarinTestsΩmega")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Narrow);
		const FName FromNarrow(Case.Narrow, FNAME_Add);
		// The wide text is only looked up, so it cannot pass by adding an entry of its own.
		EXPECT_EQ(FName(Case.Wide, FNAME_Find), FromNarrow);
		EXPECT_EQ(FromNarrow.ToString(), FString(Case.Wide));
	}
	// The other way round: added as 16-bit text, found from 8-bit text.
	const FName FromWide(TEXT("TessavarinTestsWideFirst"), FNAME_Add);
	EXPECT_EQ(FName("tessavarintestswidefirst", FNAME_Find), FromWide);
}

TEST(NameTest, EmptyTextAndNoneInAnyCaseAreNameNone)
{
	const int32 SizeBefore = FName::GetNameTableSize();
	EXPECT_TRUE(FName(TEXT(""), FNAME_Add).IsNone());
	EXPECT_TRUE(FName("", FNAME_Add).IsNone());
	EXPECT_TRUE(FName(TEXT("None"), FNAME_Add).IsNone());
	EXPECT_TRUE(FName("NONE", FNAME_Find).IsNone());
	EXPECT_EQ(FName(NAME_None).ToString(), FString(TEXT("None")));
	EXPECT_EQ(FName::GetNameTableSize(), SizeBefore);
}

TEST(NameTest, NameMadeDuringStaticInitializationIsInTheTable)
{
	EXPECT_FALSE(GStaticInitName.IsNone());
	EXPECT_EQ(FName(TEXT("TessavarinTestsMadeAtStaticInit"), FNAME_Find), GStaticInitName);
	EXPECT_EQ(GStaticInitName.ToString(), FString(TEXT("TessavarinTestsMadeAtStaticInit")));
}
