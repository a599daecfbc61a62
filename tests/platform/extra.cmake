# The GL driver, SDL and the X libraries keep allocations for the life of the
# process (some in libraries they unload again), which the leak checker of a
# sanitizer build would report as ours.
if(VORN_SANITIZE)
  list(APPEND area_env "ASAN_OPTIONS=detect_leaks=0")
endif()
