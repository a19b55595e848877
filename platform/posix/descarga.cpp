// An ELF destructor runs when dlclose unloads the library, and at exit
// too, from the dynamic loader's exit handler, which the C start-up
// registers just before the program's constructors and main. A handler
// registered before it (a framework library's, as it was loaded; a static
// object's destructor there) runs after the destructor, and may still
// close the generation: the destructor must then keep the state.
//
// What tells the two apart is an exit handler of the library's own, which
// marks that the process is exiting. Registered as a generation starts,
// after the loader's, it runs at exit before the loader's, so before the
// destructor. Registered by atexit, which in a shared object binds it to
// the object, it runs at dlclose only after the destructor: the object's
// exit handlers are run and forgotten by __cxa_finalize, which the C
// runtime's start-up file calls from the object's last ELF destructor (the
// first of the list, which runs from its end).
#include <dlfcn.h>

#include <cstdlib>

#include "platform/descarga.h"

namespace {

bool saindo = false;
bool descarregada = false;
bool marca_registrada = false;
// A generation started with no mark registered: an exit cannot be told
// from an unload, and losing the log.txt that a host's exit handler would
// write costs more than memory that the process's end gives back anyway.
bool sem_marca = false;

// Once the mark is set, a dlclose from a later exit handler (a plug-in
// manager's, registered before the first start) would run the destructor,
// which keeps the state, and then unmap the statics that hold it, losing
// the heap behind them. Opened again with RTLD_NODELETE, the library stays
// mapped until the process ends: that dlclose only drops a count, and the
// destructor runs in the loader's exit work, after the mark. At a dlclose
// the mark comes after the destructor, from the library's own unload,
// which must not be made to open it again.
void marca_saida() {
  saindo = true;
  Dl_info info;
  if (!descarregada && dladdr(&saindo, &info) != 0 && info.dli_fname != nullptr)
    dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

[[gnu::destructor]] void ao_descarregar() {
  descarregada = true;
  if (!saindo && !sem_marca) quillbook::platform::Ao_Descarregar();
}

}  // namespace

// Once per load: the mark's handler lives as long as the library's code.
void quillbook::platform::Ao_Iniciar() noexcept {
  if (!marca_registrada) marca_registrada = std::atexit(marca_saida) == 0;
  sem_marca = !marca_registrada;
}
