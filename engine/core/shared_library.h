#pragma once
// Libraries opened at first use rather than linked, so that a run which never needs one never
// maps it (the HTTP library, the window library).
#include <dlfcn.h>

#include <initializer_list>
#include <string>

namespace engine {

// The first of `files` that opens, its symbols kept to itself; null, with the loader's reason
// in `why`, when none does.
inline void* OpenSharedLibrary(std::initializer_list<const char*> files, std::string& why) {
  for (const char* file : files)
    if (void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL)) return library;
  const char* error = dlerror();
  why = error ? error : "not found";
  return nullptr;
}

// Points `fn` at `symbol` in `library`; false (and `fn` null) when the library has none.
template <class Fn>
bool BindSymbol(void* library, Fn& fn, const char* symbol) {
  fn = reinterpret_cast<Fn>(dlsym(library, symbol));
  return fn != nullptr;
}

}  // namespace engine
