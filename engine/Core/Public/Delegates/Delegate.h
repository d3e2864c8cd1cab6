// A single-cast delegate without arguments. The raw-method kind holds an object and one of its member
// operations; it owns neither.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#include <memory>

template <typename RetValType> class TBaseDelegate
{
	struct IInstance
	{
		virtual ~IInstance() = default;
		virtual RetValType Execute() const = 0;
		virtual IInstance* Clone() const = 0;
	};

	template <class UserClass> struct TRawMethodInstance final : IInstance
	{
		typedef RetValType (UserClass::*FMethodPtr)();

		TRawMethodInstance(UserClass* InUserObject, FMethodPtr MethodPtr) : UserObject(InUserObject), Method(MethodPtr)
		{
			// Both are part of the binding; a delegate bound to nothing cannot be executed.
			check(InUserObject != nullptr && MethodPtr != nullptr);
		}
		RetValType Execute() const override { return (UserObject->*Method)(); }
		IInstance* Clone() const override { return new TRawMethodInstance(*this); }

		UserClass* UserObject;
		FMethodPtr Method;
	};

public:
	TBaseDelegate() = default;
	TBaseDelegate(const TBaseDelegate& Other) : Instance(Other.Instance ? Other.Instance->Clone() : nullptr) {}
	TBaseDelegate(TBaseDelegate&&) = default;
	TBaseDelegate& operator=(TBaseDelegate Other)
	{
		Instance = std::move(Other.Instance);
		return *this;
	}

	template <class UserClass>
	static TBaseDelegate CreateRaw(UserClass* InUserObject, RetValType (UserClass::*InFunc)())
	{
		TBaseDelegate Result;
		Result.Instance.reset(new TRawMethodInstance<UserClass>(InUserObject, InFunc));
		return Result;
	}

	bool IsBound() const { return Instance != nullptr; }

	RetValType Execute() const
	{
		check(IsBound());
		return Instance->Execute();
	}

	void Unbind() { Instance.reset(); }

private:
	std::unique_ptr<IInstance> Instance;
};
