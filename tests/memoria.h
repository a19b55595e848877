// The program's operator new, which the library's texts and lists go
// through: counted while a test asks, and made to fail for the tests of
// what a call does when memory runs out.
#pragma once

#include <type_traits>

namespace quillbook::teste {

// The allocations that `corpo` makes.
long Alocacoes_Em(void (*corpo)(void*), void* contexto);
template <class Corpo>
long alocacoes(Corpo&& corpo) {
  return Alocacoes_Em([](void* c) { (*static_cast<std::remove_reference_t<Corpo>*>(c))(); }, &corpo);
}

// Allocations counted from now on, while `contando`: the n-th of them
// fails (1 is the next), and with `persiste` every one after it too, until
// Desarma_Alocacao.
void Falha_Alocacao(long n, bool persiste);
void Conta_Alocacoes(bool contando);
void Desarma_Alocacao();
// Whether the armed failure has struck since Falha_Alocacao.
bool Alocacao_Falhou();

}  // namespace quillbook::teste
