/*
 * Compares FString::Printf results with the expected text for %s with 16-bit arguments, %hs with
 * 8-bit arguments, field widths, the percent sign and numbers.
 */
#include "Containers/EngineString.h"

#include <gtest/gtest.h>

TEST(PrintfTest, PercentSTakesSixteenBitTextAndPercentHsEightBitText)
{
	const struct
	{
		const char* Label;
		// Filled while the array is initialized, so the formatting has already run when the loop
		// sets its trace label.
		FString Formatted;
		// In the width case "ab" is padded to five on the right and "cd" to five on the left; in
		// the numbers case 255 prints as ff and 1 shifted left by 40 as 1099511627776.
		const TCHAR* Expected;
	} Cases[] = {
	    {"16-bit", FString::Printf(TEXT("[%s]"), TEXT("wide")), TEXT("[wide]")},
	    {"8-bit", FString::Printf(TEXT("[%hs]"), "narrow"), TEXT("[narrow]")},
	    {"both", FString::Printf(TEXT("%hs(%d): %s"), "File.cpp", 42, TEXT("text")), TEXT("File.cpp(42): text")},
	    {"16-bit beyond ASCII", FString::Printf(TEXT("%s!"), TEXT("Grüße Ω")), TEXT("Grüße Ω!")},
	    {"8-bit UTF-8",
	     FString::Printf(TEXT("%hs!"), "Gr\xc3\xbc\xc3\x9f"
	                                   "e"),
	     TEXT("Grüße!")},
	    {"width", FString::Printf(TEXT("[%-5s|%5hs]"), TEXT("ab"), "cd"), TEXT("[ab   |   cd]")},
	    {"empty", FString::Printf(TEXT("<%s%hs>"), TEXT(""), ""), TEXT("<>")},
	    {"percent", FString::Printf(TEXT("100%% of %s"), TEXT("it")), TEXT("100% of it")},
	    {"numbers", FString::Printf(TEXT("%i %u %x %.2f %lld"), -3, 7u, 255, 0.5, 1ll << 40),
	     TEXT("-3 7 ff 0.50 1099511627776")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		EXPECT_EQ(Case.Formatted, FString(Case.Expected));
	}
}

// A field width counts characters, whatever the width of their encoding.
TEST(PrintfTest, WidthCountsCharactersBeyondAscii)
{
	// "é" is one character but two UTF-8 bytes. A width of 4 must give three spaces; counting
	// bytes would give two.
	EXPECT_EQ(FString::Printf(TEXT("[%4s]"), TEXT("é")), FString(TEXT("[   é]")));
	EXPECT_EQ(FString::Printf(TEXT("[%-4hs]"), "\xc3\xa9"), FString(TEXT("[é   ]")));
}
