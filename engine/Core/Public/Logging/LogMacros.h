// Log categories and UE_LOG. Lines go to standard error as "<Category>: <Verbosity>: <text>"; a Fatal
// line stops the program.
#pragma once

#include "CoreTypes.h"

namespace ELogVerbosity
{
enum Type : uint8
{
	NoLogging = 0,
	Fatal,
	Error,
	Warning,
	Display,
	Log,
	Verbose,
	VeryVerbose,
	All = VeryVerbose
};
}

struct CORE_API FLogCategoryBase
{
	constexpr FLogCategoryBase(const TCHAR* InName, ELogVerbosity::Type InDefaultVerbosity)
		: Name(InName), Verbosity(InDefaultVerbosity)
	{
	}

	const TCHAR* GetName() const { return Name; }
	ELogVerbosity::Type GetVerbosity() const { return Verbosity; }
	void SetVerbosity(ELogVerbosity::Type InVerbosity) { Verbosity = InVerbosity; }
	// Fatal lines are never suppressed.
	bool IsSuppressed(ELogVerbosity::Type LineVerbosity) const
	{
		return LineVerbosity != ELogVerbosity::Fatal && LineVerbosity > Verbosity;
	}

private:
	const TCHAR* Name;
	ELogVerbosity::Type Verbosity;
};

struct CORE_API FMsg
{
	// Formats and writes one line; a Fatal line is handed to the assertion-failure handling and does not return.
	static void Logf(const ANSICHAR* File, int32 Line, const FLogCategoryBase& Category,
					 ELogVerbosity::Type Verbosity, const TCHAR* Format, ...);
};

// Categories are constant-initialized objects, usable from static initializers of any unit.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategoryBase \
	{ \
		constexpr FLogCategory##CategoryName() \
			: FLogCategoryBase(TEXT(#CategoryName), ELogVerbosity::DefaultVerbosity) \
		{ \
		} \
	} CategoryName

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName

#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	FMsg::Logf(__FILE__, __LINE__, CategoryName, ELogVerbosity::Verbosity, Format, ##__VA_ARGS__)
