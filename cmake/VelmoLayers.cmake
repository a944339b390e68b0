# The library is built as one static library per subsystem, in the order the
# subsystems build on each other. Each one compiles against a staging
# directory that shows only its own headers and those of the subsystems below
# it, so an include that climbs a layer fails to compile:
#
#   build/layers/<subsystem>/<lower or own subsystem>  -> <subsystem>/ of the source tree
#   build/layers/<subsystem>/velmo/<same>             -> include/velmo/<same>
#   build/layers/<subsystem>/velmo/*.h                -> the top-level public headers

set(VELMO_LAYERS imaging analysis boundary registration)

file(GLOB VELMO_TOP_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/velmo/*.h)

function(velmo_stage_layer layer visible)
    set(stage ${CMAKE_BINARY_DIR}/layers/${layer})
    file(REMOVE_RECURSE ${stage})
    file(MAKE_DIRECTORY ${stage}/velmo)
    foreach(header IN LISTS VELMO_TOP_HEADERS)
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${stage}/velmo/${name} SYMBOLIC)
    endforeach()
    # Links to directories that do not exist yet are made too, so that a
    # subsystem's first public header needs no new configuration.
    foreach(subsystem IN LISTS visible)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${subsystem} ${stage}/${subsystem} SYMBOLIC)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/include/velmo/${subsystem} ${stage}/velmo/${subsystem} SYMBOLIC)
    endforeach()
    set(VELMO_LAYER_INCLUDE ${stage} PARENT_SCOPE)
endfunction()

# velmo_<layer>: every source below <layer>/, compiled for the shared library
# (position independent, hidden visibility) and linked whole into it.
set(visible)
foreach(layer IN LISTS VELMO_LAYERS)
    list(APPEND visible ${layer})
    velmo_stage_layer(${layer} "${visible}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*.cpp)
    add_library(velmo_${layer} STATIC ${sources})
    set_target_properties(velmo_${layer} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(velmo_${layer} PRIVATE ${VELMO_LAYER_INCLUDE})
    target_link_libraries(velmo_${layer} PUBLIC Boost::headers)
endforeach()

# What the tests link: the subsystem libraries, highest first, so that the
# linker resolves each only from the ones below it; with every header of the
# source tree in view.
add_library(velmo_core INTERFACE)
set(highest_first ${VELMO_LAYERS})
list(REVERSE highest_first)
foreach(layer IN LISTS highest_first)
    target_link_libraries(velmo_core INTERFACE velmo_${layer})
endforeach()
target_include_directories(velmo_core INTERFACE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR})
