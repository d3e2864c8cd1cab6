#include "HAL/EngineMemory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace
{
// Constant-initialized, so that allocations made during static initialization are counted too.
std::atomic<uint64> GAllocations{0};
std::atomic<uint64> GFrees{0};
std::atomic<const void*> GLastFreed{nullptr};

// Blocks are always aligned at least as strictly as the platform's malloc, and to a larger power of two
// when asked; every block comes from aligned_alloc or malloc and goes back through free.
constexpr SIZE_T MinAlignment = alignof(std::max_align_t);
} // namespace

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	if (Count == 0)
	{
		Count = 1;
	}
	void* Result = nullptr;
	if (Alignment > MinAlignment)
	{
		const SIZE_T Rounded = (Count + Alignment - 1) / Alignment * Alignment;
		Result = std::aligned_alloc(Alignment, Rounded);
	}
	else
	{
		Result = std::malloc(Count);
	}
	if (Result)
	{
		GAllocations.fetch_add(1, std::memory_order_relaxed);
	}
	return Result;
}

void* FMemory::Realloc(void* Original, SIZE_T Count, uint32 Alignment)
{
	if (!Original)
	{
		return Malloc(Count, Alignment);
	}
	if (Count == 0)
	{
		Free(Original);
		return nullptr;
	}
	if (Alignment > MinAlignment)
	{
		// realloc keeps only malloc's alignment, so an over-aligned block moves to a new one.
		void* Result = Malloc(Count, Alignment);
		if (Result)
		{
			const SIZE_T OldSize = malloc_usable_size(Original);
			std::memcpy(Result, Original, OldSize < Count ? OldSize : Count);
			Free(Original);
		}
		return Result;
	}
	// Counted as on the over-aligned path: the old block freed, a new one allocated.
	const UPTRINT OriginalAddress = UPTRINT(Original);
	void* const Result = std::realloc(Original, Count);
	if (Result)
	{
		GFrees.fetch_add(1, std::memory_order_relaxed);
		GLastFreed.store(reinterpret_cast<const void*>(OriginalAddress), std::memory_order_relaxed);
		GAllocations.fetch_add(1, std::memory_order_relaxed);
	}
	return Result;
}

void FMemory::Free(void* Original)
{
	if (!Original)
	{
		return;
	}
	GFrees.fetch_add(1, std::memory_order_relaxed);
	GLastFreed.store(Original, std::memory_order_relaxed);
	std::free(Original);
}

void* FMemory::Memzero(void* Dest, SIZE_T Count)
{
	return std::memset(Dest, 0, Count);
}

void* FMemory::Memcpy(void* Dest, const void* Src, SIZE_T Count)
{
	return std::memcpy(Dest, Src, Count);
}

FMemoryStats FMemory::GetStats()
{
	FMemoryStats Stats;
	Stats.Allocations = GAllocations.load(std::memory_order_relaxed);
	Stats.Frees = GFrees.load(std::memory_order_relaxed);
	Stats.LastFreed = GLastFreed.load(std::memory_order_relaxed);
	return Stats;
}
