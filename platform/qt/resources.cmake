# gascalc_add_resources(target): compiles the files of resources/ (the help
# texts STR1 and STR2, the icon ICON0 and the menu strip BITMAP0) into the
# target, where the Qt resource service finds them by name. Files not there
# yet are simply absent; a file added later is picked up on the next build.
function(gascalc_add_resources target)
  get_filename_component(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../resources ABSOLUTE)
  file(GLOB files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${dir}/*)
  list(FILTER files EXCLUDE REGEX "/(\\.[^/]*|CMakeLists\\.txt|[^/]*\\.md)$")
  if(files)
    qt_add_resources(${target} gascalc_resources PREFIX /gascalc BASE ${dir} FILES ${files})
  endif()
endfunction()
