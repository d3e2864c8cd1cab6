/*
 * Checks FMemory and the global allocation operators through the counters in FMemoryStats. Those
 * counters are shared by the whole program, so a test takes a snapshot, does its work and looks at
 * the difference. The second snapshot is taken before the expectations, because a failing one may
 * allocate for its message, and the operators count too.
 */
#include "HAL/EngineMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>

// The sized forms, declared here too: some compilers declare them only when sized deallocation is on.
void operator delete(void* Ptr, std::size_t Size) noexcept;
void operator delete[](void* Ptr, std::size_t Size) noexcept;
void operator delete[](void* Ptr, std::size_t Size, std::align_val_t Alignment) noexcept;

namespace
{
struct FMemoryDelta
{
	int64_t Allocations;
	int64_t Frees;
};

FMemoryDelta Since(const FMemoryStats& Before)
{
	const FMemoryStats After = FMemory::GetStats();
	return FMemoryDelta{int64_t(After.Allocations - Before.Allocations), int64_t(After.Frees - Before.Frees)};
}

// Tests the remainder of the address: 0x1040 is aligned to 64, while 0x1050 leaves 16. Alignment
// must not be zero; 1 accepts any address.
bool IsAligned(const void* Ptr, SIZE_T Alignment)
{
	return reinterpret_cast<uintptr_t>(Ptr) % Alignment == 0;
}
} // namespace

TEST(MemoryTest, MallocAndFreeAreCountedAndTheLastFreedBlockIsKept)
{
	const FMemoryStats Before = FMemory::GetStats();
	void* const First = FMemory::Malloc(24);
	// A request for no bytes still returns a block of its own, which is counted and has to be
	// freed.
	void* const Empty = FMemory::Malloc(0);
	const FMemoryDelta AfterMalloc = Since(Before);
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Empty, nullptr);
	EXPECT_NE(First, Empty);
	EXPECT_EQ(AfterMalloc.Allocations, 2);
	EXPECT_EQ(AfterMalloc.Frees, 0);

	FMemory::Free(First);
	// The freed address is only compared, not read through.
	EXPECT_EQ(FMemory::GetStats().LastFreed, First);
	FMemory::Free(Empty);
	const FMemoryStats AfterFree = FMemory::GetStats();
	EXPECT_EQ(AfterFree.LastFreed, Empty);
	EXPECT_EQ(AfterFree.Frees - Before.Frees, 2u);

	// Freeing null is no free.
	FMemory::Free(nullptr);
	EXPECT_EQ(FMemory::GetStats().Frees, AfterFree.Frees);
	EXPECT_EQ(FMemory::GetStats().LastFreed, Empty);
}

TEST(MemoryTest, MallocHonoursLargeAlignments)
{
	for (const uint32 Alignment : {32u, 64u, 4096u})
	{
		SCOPED_TRACE(Alignment);
		void* const Block = FMemory::Malloc(100, Alignment);
		ASSERT_NE(Block, nullptr);
		EXPECT_TRUE(IsAligned(Block, Alignment));
		std::memset(Block, 0xab, 100);
		FMemory::Free(Block);
	}
}

TEST(MemoryTest, ReallocKeepsTheContentsAndAllocatesFromNullOrFreesToZero)
{
	// The same steps run with the default alignment and with an explicit one.
	for (const uint32 Alignment : {FMemory::DEFAULT_ALIGNMENT, 64u})
	{
		SCOPED_TRACE(Alignment);
		FMemoryStats Before = FMemory::GetStats();
		char* Block = static_cast<char*>(FMemory::Realloc(nullptr, 8, Alignment));
		const FMemoryDelta AfterFirst = Since(Before);
		ASSERT_NE(Block, nullptr);
		EXPECT_EQ(AfterFirst.Allocations, 1);
		// Copies the eight letters without the terminating zero, which fills the block of 8 bytes
		// exactly.
		std::memcpy(Block, "contents", 8);

		// Growing from 8 to 5000 bytes may move the block, so the result replaces the old pointer.
		Block = static_cast<char*>(FMemory::Realloc(Block, 5000, Alignment));
		ASSERT_NE(Block, nullptr);
		EXPECT_EQ(std::memcmp(Block, "contents", 8), 0);
		// DEFAULT_ALIGNMENT tells the allocator to choose and is no number of bytes, so
		// IsAligned() must not divide by it.
		if (Alignment != FMemory::DEFAULT_ALIGNMENT)
		{
			EXPECT_TRUE(IsAligned(Block, Alignment));
		}

		// A new snapshot leaves out whatever the growth above counted, so the one free expected
		// below belongs to the shrink to zero.
		Before = FMemory::GetStats();
		void* const Shrunk = FMemory::Realloc(Block, 0, Alignment);
		const FMemoryDelta AfterShrink = Since(Before);
		EXPECT_EQ(Shrunk, nullptr);
		EXPECT_EQ(AfterShrink.Frees, 1);
		EXPECT_EQ(FMemory::GetStats().LastFreed, Block);
	}
}

// The replacement operators of the primary game module: every form hands its block to FMemory and back,
// the sized forms ignoring the size. Called as functions, so the compiler may not leave a pair out.
TEST(MemoryTest, GlobalAllocationOperatorsOfEveryFormGoThroughFMemory)
{
	// Each row pairs an allocation form with a release form that fits it. The sized delete[] row
	// passes 7 for a block of 40 bytes, so it shows that the size is ignored.
	const struct
	{
		const char* Form;
		void* (*Allocate)();
		void (*Release)(void*);
		// 1 in the rows that ask for no particular alignment, which makes the check pass for any
		// address.
		SIZE_T Alignment;
	} Cases[] = {
	    {"new / delete", [] { return ::operator new(40); }, [](void* P) { ::operator delete(P); }, 1},
	    {"new / sized delete", [] { return ::operator new(40); }, [](void* P) { ::operator delete(P, 40); }, 1},
	    {"new[] / delete[]", [] { return ::operator new[](40); }, [](void* P) { ::operator delete[](P); }, 1},
	    {"new[] / sized delete[]", [] { return ::operator new[](40); }, [](void* P) { ::operator delete[](P, 7); }, 1},
	    {"nothrow new / nothrow delete", [] { return ::operator new(40, std::nothrow); },
	     [](void* P) { ::operator delete(P, std::nothrow); }, 1},
	    {"aligned new / aligned delete", [] { return ::operator new (40, std::align_val_t{64}); },
	     [](void* P) { ::operator delete (P, std::align_val_t{64}); }, 64},
	    {"aligned new[] / sized aligned delete[]", [] { return ::operator new[](40, std::align_val_t{64}); },
	     [](void* P) { ::operator delete[](P, 40, std::align_val_t{64}); }, 64},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Form);
		const FMemoryStats Before = FMemory::GetStats();
		void* const Block = Case.Allocate();
		const FMemoryDelta AfterAllocate = Since(Before);
		ASSERT_NE(Block, nullptr);
		EXPECT_TRUE(IsAligned(Block, Case.Alignment));
		Case.Release(Block);
		// Measured from the same snapshot as AfterAllocate, so it covers the whole pair.
		const FMemoryDelta AfterRelease = Since(Before);
		EXPECT_EQ(AfterAllocate.Allocations, 1);
		EXPECT_EQ(AfterAllocate.Frees, 0);
		EXPECT_EQ(AfterRelease.Frees, 1);
		EXPECT_EQ(FMemory::GetStats().LastFreed, Block);
	}
}
