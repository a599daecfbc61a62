# The tool's logic, and the real program for the test that drives it under
# Xvfb (with xdotool, and Xlib for the close box); the dialog layer for why
# a dialog cannot be built.
find_package(X11 REQUIRED)
target_link_libraries(keyassign_tests PRIVATE vorn_keyassign vorn_dialog X11::X11)
add_dependencies(keyassign_tests Bindora)
# SDL's pad subsystem and the GL driver keep allocations for the process's life.
if(VORN_SANITIZE)
  list(APPEND area_env "ASAN_OPTIONS=detect_leaks=0")
endif()
