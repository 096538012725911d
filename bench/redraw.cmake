# Speed of redrawing a board window through the window system's painter.
veldrin_benchmark(redraw_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ModelBoards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RedrawBench.cpp
  LIBS veldrin_boardwindow veldrin_boardfile veldrin_export)
