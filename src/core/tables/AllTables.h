#pragma once

#include "core/tables/Country_Record.h"
#include "core/tables/NewPlayerActive_Record.h"
#include "core/tables/UserGroup_Record.h"

// Every record class of the game, one per sheet; loading and checking walk this list.
template <class... R>
struct TableList {
  template <class F>
  static void ForEach(F&& visit) {
    (visit.template operator()<R>(), ...);
  }
};

using AllTables = TableList<NewPlayerActive_Record, Country_Record, UserGroup_Record>;
