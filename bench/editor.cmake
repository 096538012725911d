# Whether the editor's actions on the large shared board answer within one frame: zoom,
# block commands, picking, Clear PCB, loading and start-up.
veldrin_benchmark(editor_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorBench.cpp
  LIBS veldrin_app veldrin_boardfile veldrin_export)
target_compile_definitions(editor_bench PRIVATE VELDRIN_HELP_TEXTS="${CMAKE_SOURCE_DIR}/app/help/veldrin.dat")
