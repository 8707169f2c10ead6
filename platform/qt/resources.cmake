# gascalc_add_resources(target): compiles the program's resources (the files
# resources/ lists in GASCALC_RESOURCE_FILES: the help texts STR1 and STR2,
# the icon ICON0 and the menu strip BITMAP0) into the target, under their file
# names, where the Qt resource service finds them by name. Without that list
# the target simply has no resources.
function(gascalc_add_resources target)
  if(NOT GASCALC_RESOURCE_FILES)
    return()
  endif()
  foreach(file IN LISTS GASCALC_RESOURCE_FILES)
    get_filename_component(name ${file} NAME)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
  endforeach()
  qt_add_resources(${target} gascalc_resources PREFIX /gascalc FILES ${GASCALC_RESOURCE_FILES})
  if(TARGET gascalc_resource_texts)
    add_dependencies(${target} gascalc_resource_texts)
  endif()
endfunction()
