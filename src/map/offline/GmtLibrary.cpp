#include "map/offline/GmtLibrary.hpp"
#include "platform/SanitizerSuppressions.hpp"

#include <dlfcn.h>

#include <string>

namespace nocturo {
namespace {

// Binds one entry point; the first one missing is remembered for the error.
template <typename Function>
bool bind(void* library, const char* name, Function& slot, const char*& missing) {
  slot = reinterpret_cast<Function>(dlsym(library, name));
  if (!slot) missing = name;
  return slot != nullptr;
}

}  // namespace

Result<GmtLibrary> loadGmtLibrary(const char* soname) {
  // Never closed once bound: GMT keeps module tables to the end of the process.
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library) return Error{std::string("cannot load ") + soname + ": " + dlerror()};
  GmtLibrary gmt{};
  const char* missing = "";
  const bool bound = bind(library, "GMT_Create_Session", gmt.createSession, missing) &&
                     bind(library, "GMT_Destroy_Session", gmt.destroySession, missing) &&
                     bind(library, "GMT_Set_Default", gmt.setDefault, missing) &&
                     bind(library, "GMT_Open_VirtualFile", gmt.openVirtualFile, missing) &&
                     bind(library, "GMT_Close_VirtualFile", gmt.closeVirtualFile, missing) &&
                     bind(library, "GMT_Read_VirtualFile", gmt.readVirtualFile, missing) &&
                     bind(library, "GMT_Call_Module", gmt.callModule, missing) &&
                     bind(library, "GMT_Destroy_Data", gmt.destroyData, missing);
  if (!bound) {
    // None of its functions has been called, so a library that is not the one wanted can go.
    dlclose(library);
    return Error{std::string(soname) + " lacks " + missing};
  }
  return gmt;
}

Result<const GmtLibrary*> gmtLibrary() {
  static const Result<GmtLibrary> loaded = loadGmtLibrary(kGmtSoname);
  if (!loaded) return Error{loaded.error()};
  return &loaded.value();
}

}  // namespace nocturo
