#pragma once

// Which prop's selection is on over the board.
enum class PropSelectStatus { None = 0, Bome = 1, Plus = 2, Delete = 3 };
