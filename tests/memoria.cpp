/*
 * Replaces the global operator new and delete with malloc and free; while counting is on, each
 * allocation is counted, and the one at the armed number throws std::bad_alloc, or with Persiste
 * every one from it on does.
 */
#include "tests/memoria.h"

#include <cstdlib>
#include <new>

namespace quillbook::teste {
namespace {

bool Contando = false;
long Contadas = 0;
long Falha_Em = 0;  // 0: none armed
bool Persiste = false;
bool Falhou = false;

void* aloca(std::size_t tamanho) {
  if (Contando) {
    ++Contadas;
    // With Falha_Em 3 and Persiste set, counted allocations 3, 4, 5 and on all throw; without
    // Persiste, only the third does.
    if (Falha_Em > 0 && (Contadas == Falha_Em || (Persiste && Contadas > Falha_Em))) {
      Falhou = true;
      throw std::bad_alloc();
    }
  }
  // A zero-size request asks malloc for one byte.
  if (void* p = std::malloc(tamanho == 0 ? 1 : tamanho)) return p;
  throw std::bad_alloc();
}

}  // namespace

long Alocacoes_Contadas() { return Contadas; }

void Falha_Alocacao(long n, bool persiste) {
  Contadas = 0;
  Falha_Em = n;
  Persiste = persiste;
  Falhou = false;
}

void Conta_Alocacoes(bool contando) { Contando = contando; }

void Desarma_Alocacao() {
  Falha_Em = 0;
  Contando = false;
}

bool Alocacao_Falhou() { return Falhou; }

}  // namespace quillbook::teste

void* operator new(std::size_t tamanho) { return quillbook::teste::aloca(tamanho); }
void* operator new[](std::size_t tamanho) { return quillbook::teste::aloca(tamanho); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
