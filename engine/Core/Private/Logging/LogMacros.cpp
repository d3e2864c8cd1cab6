#include "Logging/LogMacros.h"

#include "Containers/EngineString.h"
#include "CoreGlobals.h"
#include "Misc/AssertionMacros.h"

#include <cstdio>

DEFINE_LOG_CATEGORY(LogCasts);
DEFINE_LOG_CATEGORY(LogInit);
DEFINE_LOG_CATEGORY(LogModuleManager);
DEFINE_LOG_CATEGORY(LogTemp);

bool GIsSavingPackage = false;
bool GIsGarbageCollecting = false;

namespace
{
const char* VerbosityLabel(ELogVerbosity::Type Verbosity)
{
	switch (Verbosity)
	{
	case ELogVerbosity::Fatal:
		return "Fatal: ";
	case ELogVerbosity::Error:
		return "Error: ";
	case ELogVerbosity::Warning:
		return "Warning: ";
	case ELogVerbosity::Display:
		return "Display: ";
	case ELogVerbosity::Verbose:
		return "Verbose: ";
	case ELogVerbosity::VeryVerbose:
		return "VeryVerbose: ";
	default:
		return "";
	}
}
} // namespace

void FMsg::Logf(const ANSICHAR* File, int32 Line, const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity,
				const TCHAR* Format, ...)
{
	if (Category.IsSuppressed(Verbosity))
	{
		return;
	}
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::FormatV(Format, Args);
	va_end(Args);

	std::fprintf(stderr, "%s: %s%s\n", ToUtf8(Category.GetName()).c_str(), VerbosityLabel(Verbosity),
				 Message.ToUtf8().c_str());
	std::fflush(stderr);
	if (Verbosity == ELogVerbosity::Fatal)
	{
		FDebug::AssertFailed("", File, Line, TEXT("%s"), *Message);
	}
}
