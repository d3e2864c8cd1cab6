// The engine allocator. All program memory goes through it once the primary game module replaces the
// global allocation operators; it counts what it hands out and takes back so that tests can read it.
#pragma once

#include "CoreTypes.h"

#include <new>

struct FMemoryStats
{
	uint64 Allocations = 0;
	uint64 Frees = 0;
	const void* LastFreed = nullptr;
};

struct CORE_API FMemory
{
	static constexpr uint32 DEFAULT_ALIGNMENT = 0;

	// Returns null when the system has no memory left; a zero size still gives a distinct block.
	static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void Free(void* Original);

	static void* Memzero(void* Dest, SIZE_T Count);
	static void* Memcpy(void* Dest, const void* Src, SIZE_T Count);

	// Counts since the start of the process; usable from any thread and during static initialization.
	static FMemoryStats GetStats();
};

// Defines the program's global allocation operators, every form, on top of FMemory. The sizes that the
// sized forms receive are ignored. Expanded once per executable, by the primary game module.
#define REPLACEMENT_OPERATOR_NEW_AND_DELETE \
	void* operator new(size_t Size) \
	{ \
		void* Ptr = FMemory::Malloc(Size); \
		if (!Ptr) \
		{ \
			throw std::bad_alloc(); \
		} \
		return Ptr; \
	} \
	void* operator new[](size_t Size) { return operator new(Size); } \
	void* operator new(size_t Size, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size); } \
	void* operator new[](size_t Size, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size); } \
	void* operator new(size_t Size, std::align_val_t Align) \
	{ \
		void* Ptr = FMemory::Malloc(Size, uint32(Align)); \
		if (!Ptr) \
		{ \
			throw std::bad_alloc(); \
		} \
		return Ptr; \
	} \
	void* operator new[](size_t Size, std::align_val_t Align) { return operator new(Size, Align); } \
	void* operator new(size_t Size, std::align_val_t Align, const std::nothrow_t&) noexcept \
	{ \
		return FMemory::Malloc(Size, uint32(Align)); \
	} \
	void* operator new[](size_t Size, std::align_val_t Align, const std::nothrow_t&) noexcept \
	{ \
		return FMemory::Malloc(Size, uint32(Align)); \
	} \
	void operator delete(void* Ptr) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, size_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, size_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, size_t, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, size_t, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); }
