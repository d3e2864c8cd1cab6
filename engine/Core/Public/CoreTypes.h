// Basic types of the engine: integer widths, the 16-bit character type and its literal macro.
#pragma once

#include <cstddef>
#include <cstdint>

typedef uint8_t uint8;
typedef uint16_t uint16;
typedef uint32_t uint32;
typedef uint64_t uint64;
typedef int8_t int8;
typedef int16_t int16;
typedef int32_t int32;
typedef int64_t int64;

typedef char ANSICHAR;
typedef char16_t TCHAR;
typedef size_t SIZE_T;
typedef uintptr_t UPTRINT;

#define TEXT_PASTE(x) u##x
#define TEXT(x) TEXT_PASTE(x)

#ifndef CORE_API
#define CORE_API
#endif

#ifndef NO_API
#define NO_API
#endif

// Inlined wherever it is called, whatever the optimiser would choose.
#if defined(__GNUC__) || defined(__clang__)
#define FORCEINLINE inline __attribute__((always_inline))
#else
#define FORCEINLINE __forceinline
#endif
