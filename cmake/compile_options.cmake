# Options every target of the suite compiles with. The code avoids three false
# warnings of GCC 12 by writing it another way: see gcc12_work_arounds.md.
add_library(kv_options INTERFACE)
target_compile_options(kv_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  -ffp-contract=off)
if(KV_SANITIZE)
  target_compile_options(kv_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(kv_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds every subdirectory of DIR that holds a CMakeLists.txt, so that new
# subsystems and programs join the build without touching this file.
function(kv_add_subdirectories dir)
  file(GLOB children RELATIVE ${dir} ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()
