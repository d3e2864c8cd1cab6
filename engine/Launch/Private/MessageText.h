// Text from the command line or a trace file, made safe to show in a message: control bytes, NUL and
// bytes that are not valid UTF-8 are written as escapes ("\t", "\x1b", "\xe9"), never raw.
#pragma once

#include "Containers/EngineString.h"

#include <cstddef>
#include <string>
#include <string_view>

// The escaped text of Bytes; when Bytes is longer than MaxBytes, the escaped text of a prefix of at most
// MaxBytes of them (cut between characters), followed by "...".
std::string EscapeForMessage(std::string_view Bytes, size_t MaxBytes = std::string_view::npos);

// EscapeForMessage(Bytes, MaxBytes) in single quotes.
FString QuoteForMessage(std::string_view Bytes, size_t MaxBytes = std::string_view::npos);
