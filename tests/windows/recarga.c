/* A host that loads the DLL, uses it and unloads it, cycle after cycle, in
 * four ways: a generation closed, one left open, a start refused, and
 * nothing called at all. FreeLibrary must take back all a load took: the
 * C runtime's heap in use, the TLS slots and the handles stand after the
 * cycles where they stood before them. The one exception is one handle a
 * cycle in the 32-bit DLL: the semaphore behind the lock of the runtime's
 * unwinder, made when the DLL's unwind tables are registered at load, which
 * the runtime never closes. A host that reloads the DLL a thousand times
 * and more must not run out of anything it needs to load it again.
 *
 *   recarga DLL OUTPUT_DIR TABLES_DIR [CYCLES] */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "quillbook.h"

typedef int32_t(QB_CALL *Inicia)(const char *, const char *);
typedef int32_t(QB_CALL *Registro)(const char *);
typedef uint8_t(QB_CALL *Validador)(const char *);
typedef void(QB_CALL *Finaliza)(void);
typedef void (*Funcao)(void);

enum { FECHADA, ABERTA, RECUSADA, NADA, TIPOS };

typedef struct {
  long long heap; /* bytes of the blocks in use, -1 when the walk fails */
  long long tls;  /* the lowest free TLS index */
  long long handles;
} Medida;

static Medida mede(void) {
  Medida m = {0, -1, -1};
  _HEAPINFO bloco = {0};
  int estado;
  while ((estado = _heapwalk(&bloco)) == _HEAPOK)
    if (bloco._useflag == _USEDENTRY) m.heap += (long long)bloco._size;
  if (estado != _HEAPEND) m.heap = -1;
  DWORD indice = TlsAlloc();
  if (indice != TLS_OUT_OF_INDEXES) {
    m.tls = indice;
    TlsFree(indice);
  }
  /* Wine counts no handles (GetProcessHandleCount answers 0): every value
   * up to well past the next free one is asked whether it is a handle. */
  HANDLE proximo = CreateEventA(NULL, FALSE, FALSE, NULL);
  if (proximo != NULL) {
    const uintptr_t limite = (uintptr_t)proximo + 4 * 4096;
    CloseHandle(proximo);
    m.handles = 0;
    for (uintptr_t valor = 4; valor < limite; valor += 4) {
      DWORD bandeiras;
      if (GetHandleInformation((HANDLE)valor, &bandeiras)) ++m.handles;
    }
  }
  return m;
}

/* One cycle; false when a call failed or the DLL stayed loaded (then
 * nothing was tested). */
static int ciclo(char **argv, int modo, const char *ausente) {
  static char longo[300]; /* a field cut: an observation */
  memset(longo, '1', sizeof longo - 1);
  HMODULE biblioteca = LoadLibraryA(argv[1]);
  if (biblioteca == NULL) return 0;
  Inicia inicia = (Inicia)(Funcao)GetProcAddress(biblioteca, "Inicia_SPED");
  Registro d001 = (Registro)(Funcao)GetProcAddress(biblioteca, "RegistroD001");
  Validador cfop = (Validador)(Funcao)GetProcAddress(biblioteca, "vCOD_CFOP");
  Finaliza finaliza = (Finaliza)(Funcao)GetProcAddress(biblioteca, "Finaliza_SPED");
  int certo = inicia && d001 && cfop && finaliza && GetModuleHandleA(argv[1]) == biblioteca;
  if (certo && modo == RECUSADA) {
    certo = inicia(ausente, argv[3]) == -1;
  } else if (certo && modo != NADA) {
    certo = inicia(argv[2], argv[3]) == 0 && d001("x") == -1 && d001(longo) == 0 && cfop("5102|") == 1;
    if (modo == FECHADA) finaliza();
  }
  FreeLibrary(biblioteca);
  return certo && GetModuleHandleA(argv[1]) == NULL;
}

int main(int argc, char **argv) {
  if (argc != 4 && argc != 5) return 2;
  const long ciclos = argc == 5 ? atol(argv[4]) : 8;
  if (ciclos < 1 || (!CreateDirectoryA(argv[2], NULL) && GetLastError() != ERROR_ALREADY_EXISTS)) return 2;
  char ausente[MAX_PATH];
  snprintf(ausente, sizeof ausente, "%s\\nenhum", argv[2]);
  const long long handles_aceitos = sizeof(void *) == 4 ? 1 : 0;
  int falhas = 0;
  for (int modo = 0; modo < TIPOS; ++modo) {
    /* The first load allocates what the process keeps once for all. */
    if (!ciclo(argv, modo, ausente)) return 1;
    const Medida antes = mede();
    for (long i = 0; i < ciclos; ++i)
      if (!ciclo(argv, modo, ausente)) {
        fprintf(stderr, "cycles of kind %d: cycle %ld failed\n", modo, i + 1);
        return 1;
      }
    const Medida depois = mede();
    if (antes.heap < 0 || depois.heap < 0 || antes.tls < 0 || depois.tls < 0 || antes.handles < 0 ||
        depois.handles < 0) {
      fprintf(stderr, "cycles of kind %d: the process could not be measured\n", modo);
      return 1;
    }
    const long long heap = depois.heap - antes.heap, tls = depois.tls - antes.tls;
    const long long handles = depois.handles - antes.handles;
    if (heap > 0 || tls > 0 || handles > handles_aceitos * ciclos) {
      fprintf(stderr, "cycles of kind %d: %ld cycles kept %lld heap bytes, %lld TLS slots and %lld handles\n", modo,
              ciclos, heap, tls, handles);
      ++falhas;
    }
  }
  return falhas == 0 ? 0 : 1;
}
