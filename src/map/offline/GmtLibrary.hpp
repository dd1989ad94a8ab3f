#pragma once
#include <gmt.h>

#include "core/Result.hpp"

namespace nocturo {

// GMT's entry points the shorelines use, bound when the first map that draws its ground asks
// for them. libgmt brings GDAL, netCDF, HDF5 and two libcurls with it, about a hundred
// libraries whose loading cost every run several times what the whole sky takes to compute,
// while only a map page shows a shoreline. GMT's headers still give the types and constants.
struct GmtLibrary {
  decltype(&GMT_Create_Session) createSession;
  decltype(&GMT_Destroy_Session) destroySession;
  decltype(&GMT_Set_Default) setDefault;
  decltype(&GMT_Open_VirtualFile) openVirtualFile;
  decltype(&GMT_Close_VirtualFile) closeVirtualFile;
  decltype(&GMT_Read_VirtualFile) readVirtualFile;
  decltype(&GMT_Call_Module) callModule;
  decltype(&GMT_Destroy_Data) destroyData;
};

// The soname of Debian's libgmt6 package.
inline constexpr const char* kGmtSoname = "libgmt.so.6";

// GMT's library, loaded once and kept for the rest of the process (its sessions keep tables
// that a leak report should still see by the library's name); why not when it cannot be: the
// library missing or lacking one of the entry points. A failure is final for the process, as
// no installation gains the library while it runs.
Result<const GmtLibrary*> gmtLibrary();

// What gmtLibrary does, from the library of the given name: a library that is not there or
// is not GMT's gives the reason gmtLibrary would give for it.
Result<GmtLibrary> loadGmtLibrary(const char* soname);

}  // namespace nocturo
