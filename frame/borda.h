// The one edge every export goes through: no C++ exception may cross into
// the host, so any that escapes becomes the export's failure result.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "frame/geracao.h"

namespace quillbook {

template <class Corpo>
std::invoke_result_t<Corpo> Na_Borda(std::type_identity_t<std::invoke_result_t<Corpo>> falha, Corpo&& corpo) noexcept {
  try {
    return std::forward<Corpo>(corpo)();
  } catch (...) {
    return falha;
  }
}

template <class Corpo>
void Na_Borda(Corpo&& corpo) noexcept {
  try {
    std::forward<Corpo>(corpo)();
  } catch (...) {
  }
}

// A validator's edge. A validator has no answer but 1 and 0, so one that
// could not run (memory ran out in a look-up) answers 0 to the host; it
// also says so where a record that asked it looks, since for the record
// that 0 is no verdict on its field.
template <class Corpo>
uint8_t Na_Borda_Validador(Corpo&& corpo) noexcept {
  try {
    return std::forward<Corpo>(corpo)();
  } catch (...) {
    Estado().Validador_Interrompido = true;
    return 0;
  }
}

}  // namespace quillbook
