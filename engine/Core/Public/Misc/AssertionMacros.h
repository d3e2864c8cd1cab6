// check, checkf and verify, and the assertion-failure handling behind them. A failed assertion writes
// "Assertion failed: <expression>" with file and line to the debugger output, breaks into an attached
// debugger, and stops the program with a fatal error.
#pragma once

#include "CoreTypes.h"

class FString;

struct CORE_API FDebug
{
	// Reports a failed assertion and stops the program. Format and its arguments give the message.
	[[noreturn]] static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line,
										  const TCHAR* Format = TEXT(""), ...);

	// Stops the program: prints Message on standard error and exits with FatalExitCode.
	[[noreturn]] static void FatalError(const FString& Message);

	// Writes a line to the debugger output (standard error here).
	static void OutputDebugString(const FString& Message);

	// Whether a debugger is attached to the process.
	static bool IsDebuggerPresent();

	static constexpr int32 FatalExitCode = 3;
};

#define check(expr) \
	do \
	{ \
		if (!(expr)) \
		{ \
			FDebug::AssertFailed(#expr, __FILE__, __LINE__); \
		} \
	} while (0)

#define checkf(expr, format, ...) \
	do \
	{ \
		if (!(expr)) \
		{ \
			FDebug::AssertFailed(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__); \
		} \
	} while (0)

// Like check, and the expression is evaluated in every build.
#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format, ##__VA_ARGS__)
