#pragma once

// Which table a cash-out order belongs to.
enum class CashOutKind { Gold = 0, Cash = 1, Amazon = 2 };
