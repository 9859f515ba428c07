# lamplighter_layer(<target> <folder> [FLAT] [SHARED] [USES <target>...] [EXCLUDE <regex>])
#
# Makes a library of the sources in <folder> (relative to the calling directory) and its subfolders; with
# FLAT, of the folder alone. A layer sees its own headers and those of the layers that it USES, and no
# others: each layer's include directory holds nothing but a link to its own folder. An include that points
# the wrong way therefore fails to build.
function(lamplighter_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 LAYER "FLAT;SHARED" "EXCLUDE" "USES")
    set(directory ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    if(LAYER_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${directory}/*.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
    endif()
    if(LAYER_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
    endif()

    set(scope PUBLIC)
    if(NOT sources)
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
    elseif(LAYER_SHARED)
        add_library(${target} SHARED ${sources})
        set_target_properties(${target} PROPERTIES OUTPUT_NAME lamplighter-${target})
    else()
        add_library(${target} STATIC ${sources})
    endif()

    set(view ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    if(NOT IS_SYMLINK ${view}/${folder})
        file(CREATE_LINK ${directory} ${view}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} ${view})
    target_link_libraries(${target} ${scope} ${LAYER_USES})
endfunction()

# lamplighter_module_library(<name> <source> USES <target>...)
#
# Makes the target module-<name>: the installed library that a module selects with library="<name>". It
# exports nothing but the entry point that <source> defines.
function(lamplighter_module_library name source)
    cmake_parse_arguments(PARSE_ARGV 2 LIBRARY "" "" "USES")
    add_library(module-${name} MODULE ${source})
    target_link_libraries(module-${name} PRIVATE ${LIBRARY_USES})
    target_link_options(module-${name} PRIVATE LINKER:--exclude-libs,ALL)
    set_target_properties(module-${name} PROPERTIES
        PREFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/modules)
endfunction()
