# Writes OUTPUT, a header with one hash for each kind of job. A job's stamp holds its kind's hash, so changing
# the code that makes a kind of asset bakes that kind again, and no other.

function(hash_of result)
    set(hashes "")
    foreach(pattern ${ARGN})
        file(GLOB_RECURSE files ${ROOT}/${pattern})
        if(NOT files)
            message(FATAL_ERROR "Nothing matches ${pattern}")
        endif()
        foreach(file ${files})
            file(SHA1 ${file} hash)
            string(APPEND hashes ${hash})
        endforeach()
    endforeach()
    string(SHA1 hash "${hashes}")
    set(${result} ${hash} PARENT_SCOPE)
endfunction()

set(scripting tools/bake/core/Script.cpp tools/bake/core/LuaValue.cpp)
set(amf src/platform/serial/AmfWriter.* src/platform/serial/AmfCodec.h src/platform/serial/AmfFormat.h
        src/platform/serial/Amf.h)

# Atlases and clips.
hash_of(pictures ${scripting} ${amf} tools/bake/pictures/* src/platform/image/* src/platform/xml/*
        src/platform/display/TextureAtlas.cpp src/platform/core/Geometry.* src/mokto/data/* src/mokto/export/*)
hash_of(sound ${scripting} tools/bake/sound/*)
# The buildings' data, their checks and the sound cache: quick jobs, shaped by the game's records and tables.
hash_of(data ${scripting} ${amf} tools/bake/pictures/* tools/bake/sound/SoundJobs.cpp src/platform/core/*
        src/mokto/data/* src/mokto/export/* src/framework/assets/* src/game/town/* src/game/screens/TownPlan.*
        src/game/screens/ScreenAtlases.*)

file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
#pragma once

namespace qel::bake::toolVersion {
inline constexpr const char* pictures = "@pictures@";
inline constexpr const char* sound = "@sound@";
inline constexpr const char* data = "@data@";
}
]] @ONLY)
