// All of the editor's board interface.
#pragma once

#include "host/pcb/areas.h"
#include "host/pcb/board.h"
#include "host/pcb/components.h"
#include "host/pcb/figures.h"
#include "host/pcb/layer_stack.h"
#include "host/pcb/rules.h"
