#include "map/offline/GmtLibrary.hpp"
#include "platform/SanitizerSuppressions.hpp"
#include "platform/native/RuntimeLibrary.hpp"

#include <dlfcn.h>

#include <string>

namespace nocturo {

Result<GmtLibrary> loadGmtLibrary(const char* soname) {
  // Never closed once bound: GMT keeps module tables to the end of the process.
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library) return Error{std::string("cannot load ") + soname + ": " + dlerror()};
  GmtLibrary gmt{};
  EntryPoints entries(library);
  const bool bound = entries.bind("GMT_Create_Session", gmt.createSession)
                         .bind("GMT_Destroy_Session", gmt.destroySession)
                         .bind("GMT_Set_Default", gmt.setDefault)
                         .bind("GMT_Open_VirtualFile", gmt.openVirtualFile)
                         .bind("GMT_Close_VirtualFile", gmt.closeVirtualFile)
                         .bind("GMT_Read_VirtualFile", gmt.readVirtualFile)
                         .bind("GMT_Call_Module", gmt.callModule)
                         .bind("GMT_Destroy_Data", gmt.destroyData)
                         .complete();
  if (!bound) {
    // None of its functions has been called, so a library that is not the one wanted can go.
    dlclose(library);
    return Error{std::string(soname) + " lacks " + entries.missing()};
  }
  return gmt;
}

Result<const GmtLibrary*> gmtLibrary() {
  static const Result<GmtLibrary> loaded = loadGmtLibrary(kGmtSoname);
  if (!loaded) return Error{loaded.error()};
  return &loaded.value();
}

}  // namespace nocturo
