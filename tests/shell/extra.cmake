# The end-to-end test drives the real program under Xvfb through Xlib and XTest.
find_package(X11 REQUIRED)
target_link_libraries(shell_tests PRIVATE X11::X11 X11::Xtst)
# The GL driver, SDL and the X libraries keep allocations for the life of the
# process, which the leak checker of a sanitizer build would report as ours.
if(VORN_SANITIZE)
  list(APPEND area_env "ASAN_OPTIONS=detect_leaks=0")
endif()
