#pragma once
// Allocations that libraries keep until the process ends and never free: theirs, not leaks
// of ours, so a sanitiser build leaves them out of its leak report. Included by each file
// that brings such a library in; the definitions are weak and the same, so the one linked
// serves them all.
//
// - Mesa's software rasteriser keeps some of LLVM's code-generation state (the driver stays
//   loaded, see pinGlDriver, so it can be named).
// - GMT's library (the offline map's shorelines) keeps its module tables. It is opened at the
//   first map and never closed (gmtLibrary), so its frames keep the library's name.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libLLVM\n"
         "leak:swrast_dri.so\n"
         "leak:libgallium\n"
         "leak:libEGL_mesa.so\n"
         "leak:libglapi.so\n"
         "leak:libgmt.so\n";
}
#endif
