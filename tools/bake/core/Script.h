#pragma once

#include "bake/core/Job.h"
#include "bake/core/LuaValue.h"

#include <functional>
#include <list>
#include <string>

namespace qel::bake {

/// A Lua state that can reach nothing but content/, and only through its job, so that the same sources
/// give the same results: `pairs` walks keys in sorted order and `math.random` starts from a fixed seed.
///
/// Scripts get `require "lib.motion"` (runs lib/motion.lua once), `sources(folder, suffix)`,
/// `exists(path)` and `here(level)`: the "file:line" of the caller, or of its caller at level 2.
class Script {
public:
    explicit Script(JobContext& context);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    /// Runs a file of content/ and answers what it returns.
    LuaValue run(const std::string& path);

    /// Calls a function of a module with text arguments and answers its result.
    LuaValue call(const std::string& module, const char* function, const std::vector<std::string>& arguments);

    /// Adds a global function. It reads its arguments from the stack and answers how many results it
    /// pushed; an `Error` it throws becomes a Lua error at the line of the call.
    void define(const char* name, std::function<int(lua_State*)> function);

    lua_State* lua() const { return _lua; }

private:
    void defineBasics();
    /// Pushes the file as a function and answers the line of its closing `return`.
    int load(const std::string& path);
    void protectedCall(int arguments);

    JobContext& _context;
    lua_State* _lua;
    std::list<std::function<int(lua_State*)>> _functions;
};

} // namespace qel::bake
