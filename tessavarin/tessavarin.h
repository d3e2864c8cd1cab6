// The game module "tessavarin".

#pragma once

#include "CoreMinimal.h"
