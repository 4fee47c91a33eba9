// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A world with the editing the window holds beside it, in one value, so a
// test hands the same object to a command as its world and as its session.

#include "model/EditSession.h"
#include "model/World.h"

struct EditedWorld : World, EditSession {};
