// The library unloaded from a process that goes on (dlclose, FreeLibrary):
// its state is never destroyed, so that a host's exit handler may still
// close a generation, and what it holds on the heap would stay there for
// good once its code and statics are gone. Each platform's layer calls
// Ao_Descarregar when the library is unloaded, and never at process exit,
// where a host's exit handler may yet run; where the same hook runs at
// both, the layer tells them apart from what Ao_Iniciar set up.
#pragma once

namespace quillbook::platform {

// Gives back every byte that the library holds, a generation left open
// included, and writes nothing: an unload is not a close. Defined by the
// generation.
void Ao_Descarregar() noexcept;

// Called as a generation starts, once it is accepted, by then from the
// host's main or later. Defined by each platform's layer.
void Ao_Iniciar() noexcept;

}  // namespace quillbook::platform
