// FMath: the scalar math of the engine, in single precision where the engine works in it.
#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <cstring>

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#define PLATFORM_HAS_RSQRT_ESTIMATE 1
#else
#define PLATFORM_HAS_RSQRT_ESTIMATE 0
#endif

#define SMALL_NUMBER (1.e-8f)
#define KINDA_SMALL_NUMBER (1.e-4f)

struct FMath
{
	template <class T> static constexpr T Min(const T A, const T B) { return (A <= B) ? A : B; }
	template <class T> static constexpr T Max(const T A, const T B) { return (A >= B) ? A : B; }
	template <class T> static constexpr T Abs(const T A) { return (A >= T(0)) ? A : -A; }
	template <class T> static constexpr T Square(const T A) { return A * A; }
	template <class T> static constexpr T Clamp(const T X, const T Lo, const T Hi) { return X < Lo ? Lo : X < Hi ? X : Hi; }

	static float Sqrt(float Value) { return std::sqrt(Value); }
	static bool IsNaN(float Value) { return std::isnan(Value); }
	static bool IsFinite(float Value) { return std::isfinite(Value); }

	// Reciprocal square root: the processor's single-precision estimate, refined twice by Newton-Raphson
	// in the form r + r * (0.5 - (0.5 * s) * r * r).
	static FORCEINLINE float InvSqrt(float S)
	{
		const float Half = 0.5f;
		const float HalfS = Half * S;
		float R = InvSqrtEstimate(S);
		for (int32 Step = 0; Step < 2; ++Step)
		{
			const float RSquared = R * R;
			R = R + R * (Half - HalfS * RSquared);
		}
		return R;
	}

	// The estimate alone: about 12 bits from the processor, or a bit-pattern guess where the instruction
	// is missing (its two refinements then bring it to the same accuracy).
	static FORCEINLINE float InvSqrtEstimate(float S)
	{
#if PLATFORM_HAS_RSQRT_ESTIMATE
		return _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(S)));
#else
		return InvSqrtEstimatePortable(S);
#endif
	}

	static float InvSqrtEstimatePortable(float S)
	{
		if (!(S > 0.0f) || std::isinf(S))
		{
			// The processor's answers at the edges: inf for +-0, 0 for +inf, NaN for negative or NaN.
			return S == 0.0f ? std::copysign(INFINITY, S) : (S > 0.0f ? 0.0f : NAN);
		}
		uint32 Bits;
		std::memcpy(&Bits, &S, sizeof(Bits));
		Bits = 0x5f3759dfu - (Bits >> 1);
		float R;
		std::memcpy(&R, &Bits, sizeof(R));
		// One step here so that the two refinements of InvSqrt reach full single precision.
		return R * (1.5f - 0.5f * S * R * R);
	}
};
