# Precompiled headers: the library headers that most units include are parsed once per build, not
# once per unit. The engine compiles the set and the other libraries and programs reuse it; the
# tests compile one more with GoogleTest. A target reuses a header only when it is compiled with
# the same flags and definitions as the one that made it (gcc and clang both check), so private
# definitions go on single source files instead (see GAME_VERSION). The command-line parser stays
# out: its header defines objects at namespace scope, which every unit would then construct.
option(USE_PRECOMPILED_HEADERS "Precompile the heavy library headers" ON)

set(LIBRARY_PCH_HEADERS
  <nlohmann/json.hpp> <fmt/format.h>
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
  <unordered_map> <utility> <vector>)
set(TEST_PCH_HEADERS ${LIBRARY_PCH_HEADERS} <gtest/gtest.h>)

# Compiles `headers` once for `target`.
function(precompile_headers target)
  if(USE_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Builds `target` with the precompiled headers of `donor`.
function(reuse_precompiled_headers target donor)
  if(USE_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  endif()
endfunction()

