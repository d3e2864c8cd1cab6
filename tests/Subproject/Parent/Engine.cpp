// The parent's own Engine library, on its own Core.
int ParentCoreValue();

int ParentEngineValue()
{
	return ParentCoreValue() + 1;
}
