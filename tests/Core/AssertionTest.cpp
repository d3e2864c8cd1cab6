/*
 * Checks what failed assertions and log lines write on standard error and how they end the
 * program. Each failing function runs in a child process, and its output is matched against a
 * pattern built by MessageRegex. The constant after each failing function computes the reported
 * line from its own position, so the two must keep their distance.
 */
#include "CoreMinimal.h"
#include "MessageRegex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using testing::ExitedWithCode;

namespace
{
// The failing assertions sit on known lines, so that the reports can be matched exactly.
void FailCheck(int32 Value)
{
	// The report quotes this expression as written, so renaming Value also changes the expected
	// text. Nothing may be inserted between here and the constant, which counts back two lines.
	check(Value == 1);
}
constexpr int32 CheckLine = __LINE__ - 2;

void FailCheckf(int32 Value)
{
	// %hs takes an 8-bit string and %s a TCHAR one. Called with 5, this gives "Value is 5, from
	// 8-bit and 16-bit".
	checkf(Value == 1, TEXT("Value is %d, from %hs and %s"), Value, "8-bit", TEXT("16-bit"));
}
constexpr int32 CheckfLine = __LINE__ - 2;

void LogFatal(int32 Value)
{
	UE_LOG(LogTemp, Fatal, TEXT("Stopping at %d in %s"), Value, TEXT("the test"));
}
constexpr int32 FatalLine = __LINE__ - 2;

// Logs below, at and above the category's verbosity, then leaves.
[[noreturn]] void LogEachVerbosityAndExit()
{
	UE_LOG(LogTemp, Warning, TEXT("warning %d"), 1);
	// More detailed than LogTemp prints by default, so the expected output has no line for it.
	UE_LOG(LogTemp, Verbose, TEXT("verbose %d"), 2);
	UE_LOG(LogTemp, Log, TEXT("log %hs"), "three");
	UE_LOG(LogTemp, Error, TEXT("error %s"), TEXT("four"));
	// Shows that the Error line did not stop the program.
	std::fprintf(stderr, "still running\n");
	std::_Exit(0);
}
} // namespace

TEST(AssertionDeathTest, FailedCheckReportsTheExpressionWithFileAndLine)
{
	EXPECT_EXIT(
	    FailCheck(2), ExitedWithCode(FDebug::FatalExitCode),
	    MessageRegex::AssertionFailure(MessageRegex::Literal("Value == 1"), MessageRegex::At(__FILE__, CheckLine), ""));
}

TEST(AssertionDeathTest, FailedCheckfAddsItsFormattedMessage)
{
	EXPECT_EXIT(FailCheckf(5), ExitedWithCode(FDebug::FatalExitCode),
	            MessageRegex::AssertionFailure(MessageRegex::Literal("Value == 1"),
	                                           MessageRegex::At(__FILE__, CheckfLine),
	                                           MessageRegex::Literal("Value is 5, from 8-bit and 16-bit")));
}

TEST(AssertionTest, PassingAssertionsContinueAndVerifyEvaluatesItsExpression)
{
	// Each condition holds only if the ones before it ran exactly once: 1, 2, then 3.
	int32 Evaluations = 0;
	check(++Evaluations == 1);
	checkf(++Evaluations == 2, TEXT("not reached"));
	verify(++Evaluations == 3);
	EXPECT_EQ(Evaluations, 3);
}

TEST(LogDeathTest, FatalLineIsPrintedAndStopsTheProgram)
{
	EXPECT_EXIT(LogFatal(7), ExitedWithCode(FDebug::FatalExitCode),
	            MessageRegex::FatalLog("LogTemp", MessageRegex::Literal("Stopping at 7 in the test"),
	                                   MessageRegex::At(__FILE__, FatalLine)));
}

TEST(LogDeathTest, OtherLinesArePrintedWithTheirVerbosityUnlessSuppressed)
{
	EXPECT_EXIT(LogEachVerbosityAndExit(), ExitedWithCode(0),
	            "(^|\n)LogTemp: Warning: warning 1\nLogTemp: log three\nLogTemp: Error: error four\nstill running\n$");
}
