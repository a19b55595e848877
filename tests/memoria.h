// The program's operator new, which the library's texts and lists go
// through: counted while a test asks, and made to fail for the tests of
// what a call does when memory runs out.
#pragma once

namespace quillbook::teste {

// Allocations are counted while `contando`. Falha_Alocacao starts the
// count again: the n-th counted from then fails (1 is the next), and with
// `persiste` every one after it too, until Desarma_Alocacao.
void Conta_Alocacoes(bool contando);
long Alocacoes_Contadas();
void Falha_Alocacao(long n, bool persiste);
void Desarma_Alocacao();
// Whether the armed failure has struck since Falha_Alocacao.
bool Alocacao_Falhou();

// The allocations that `corpo` makes.
template <class Corpo>
long alocacoes(Corpo&& corpo) {
  const long antes = Alocacoes_Contadas();
  Conta_Alocacoes(true);
  corpo();
  Conta_Alocacoes(false);
  return Alocacoes_Contadas() - antes;
}

}  // namespace quillbook::teste
