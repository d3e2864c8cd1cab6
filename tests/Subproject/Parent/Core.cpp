// The parent's own Core library.
int ParentCoreValue()
{
	return 20;
}
