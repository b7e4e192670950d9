#pragma once

#include <span>

struct SheetSchema;

// Every record class of the game, one per sheet, in loading order; loading and checking walk this
// list.
std::span<const SheetSchema* const> AllTables();
