// Registers the game's primary module, with the engine's default game module behind it.

#include "tessavarin.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE( FDefaultGameModuleImpl, tessavarin, "tessavarin" );
