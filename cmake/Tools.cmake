# Build-time and operator tools: one folder per tool under tools/, each a single executable linked
# against only what it uses, so that a change in the game does not rebuild the build-time tools
# (nor rerun the sound synthesis or atlas baking).
set(atlas_baker_LIBRARIES engine)
set(events_log_LIBRARIES chipmerge_app)
set(sound_synth_LIBRARIES engine)
set(sdk_config_LIBRARIES game)
set(table_checker_LIBRARIES game)

file(GLOB TOOL_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tools/*)
foreach(dir ${TOOL_DIRS})
  if(IS_DIRECTORY ${dir})
    get_filename_component(tool ${dir} NAME)
    file(GLOB_RECURSE tool_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(tool_sources)
      if(NOT DEFINED ${tool}_LIBRARIES)
        message(FATAL_ERROR "cmake/Tools.cmake: say which libraries tools/${tool} links (${tool}_LIBRARIES)")
      endif()
      add_executable(${tool} ${tool_sources})
      target_link_libraries(${tool} PRIVATE ${${tool}_LIBRARIES} CLI11::CLI11)
      reuse_precompiled_headers(${tool} engine)
    endif()
  endif()
endforeach()
