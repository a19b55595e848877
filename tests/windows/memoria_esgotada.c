/* A record call that runs out of memory, in a 32-bit process whose address
 * space is taken but for a few MiB: a 0190 whose description is 32 MiB long
 * is cut to 255 with an observation, and its log line for erro.txt, which
 * holds the description as given, can then not be built. The call answers
 * -1 and counts as rejected; the 0190 after it is accepted whole, with
 * nothing for erro.txt, since nothing of the failed call stays behind.
 * A 64-bit process cannot be squeezed: the test is skipped there.
 *
 *   memoria_esgotada OUTPUT_DIR TABLES_DIR */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "quillbook.h"

enum { PULADO = 77 };

#define MIB ((size_t)1 << 20)
#define CAMPO (32 * MIB)
/* Left free, in one piece, for what the calls made under the squeeze need. */
#define FOLGA (8 * MIB)

static void *reservas[65536];
static int total_reservas;

typedef struct {
  size_t livre, maior;
  int reservas;
} Espaco;

static Espaco espaco_livre(void) {
  SYSTEM_INFO sistema;
  GetSystemInfo(&sistema);
  Espaco e = {0, 0, total_reservas};
  const char *p = sistema.lpMinimumApplicationAddress;
  MEMORY_BASIC_INFORMATION regiao;
  while (p < (const char *)sistema.lpMaximumApplicationAddress && VirtualQuery(p, &regiao, sizeof regiao) != 0) {
    if (regiao.State == MEM_FREE) {
      e.livre += regiao.RegionSize;
      if (regiao.RegionSize > e.maior) e.maior = regiao.RegionSize;
    }
    p = (const char *)regiao.BaseAddress + regiao.RegionSize;
  }
  return e;
}

/* Reserves all the free address space, in ever smaller pieces down to the
 * allocation granularity, but for FOLGA. */
static Espaco aperta(void) {
  void *folga = VirtualAlloc(NULL, FOLGA, MEM_RESERVE, PAGE_NOACCESS);
  for (size_t tamanho = 1024 * MIB; tamanho >= 64 * 1024; tamanho /= 2) {
    void *p;
    while (total_reservas < (int)(sizeof reservas / sizeof reservas[0]) &&
           (p = VirtualAlloc(NULL, tamanho, MEM_RESERVE, PAGE_NOACCESS)) != NULL)
      reservas[total_reservas++] = p;
  }
  if (folga != NULL) VirtualFree(folga, 0, MEM_RELEASE);
  return espaco_livre();
}

static void solta(void) {
  while (total_reservas > 0) VirtualFree(reservas[--total_reservas], 0, MEM_RELEASE);
}

static char *le(const char *pasta, const char *nome) {
  char caminho[MAX_PATH];
  snprintf(caminho, sizeof caminho, "%s\\%s", pasta, nome);
  FILE *arquivo = fopen(caminho, "rb");
  if (arquivo == NULL) return NULL;
  fseek(arquivo, 0, SEEK_END);
  const long tamanho = ftell(arquivo);
  rewind(arquivo);
  char *texto = tamanho >= 0 ? malloc((size_t)tamanho + 1) : NULL;
  if (texto != NULL) texto[fread(texto, 1, (size_t)tamanho, arquivo)] = '\0';
  fclose(arquivo);
  return texto;
}

int main(int argc, char **argv) {
  if (argc != 3) return 2;
  if (sizeof(void *) != 4) {
    puts("skipped: a 64-bit address space cannot be taken up");
    return PULADO;
  }
  const char *const saida = argv[1];
  if (!CreateDirectoryA(saida, NULL) && GetLastError() != ERROR_ALREADY_EXISTS) return 2;
  /* Old files would be noted in erro.txt as replaced. */
  const char *const arquivos[] = {"sped.txt", "erro.txt", "log.txt"};
  for (size_t i = 0; i < sizeof arquivos / sizeof arquivos[0]; ++i) {
    char caminho[MAX_PATH];
    snprintf(caminho, sizeof caminho, "%s\\%s", saida, arquivos[i]);
    DeleteFileA(caminho);
  }

  char *descricao = malloc(CAMPO + 1);
  if (descricao == NULL || Inicia_SPED(saida, argv[2]) != 0) return 2;
  memset(descricao, 'A', CAMPO);
  descricao[CAMPO] = '\0';

  const Espaco apertado = aperta();
  const int32_t falhou = Registro0190("KG", descricao);
  const int32_t valido = Registro0190("UN", "Unidade");
  solta();
  Finaliza_SPED();
  free(descricao);

  char *log = le(saida, "log.txt");
  char *erro = le(saida, "erro.txt");
  long ok = 0, obs = 0, erros = 0;
  const char *linha = log != NULL ? strstr(log, "Registro 0190\t") : NULL;
  if (linha != NULL) sscanf(linha, "Registro 0190\t%ld\t%ld\t%ld", &ok, &obs, &erros);
  /* No 0190 has a block in erro.txt: the valid one has nothing to note
   * unless something of the failed one (its header, its UNID's log line,
   * its observation) was left to it, and the failed one wrote nothing. */
  const int erro_limpo = erro == NULL || strstr(erro, "REGISTRO 0190") == NULL;

  const int certo = apertado.maior < CAMPO && falhou == -1 && valido == 0 && ok == 1 && erros == 1 && erro_limpo;
  printf("address space left free: %lu KiB, the largest piece %lu KiB, after %d reservations\n",
         (unsigned long)(apertado.livre / 1024), (unsigned long)(apertado.maior / 1024), apertado.reservas);
  if (!certo) {
    fprintf(stderr, "the 32 MiB 0190 answered %d, the valid 0190 %d; log.txt's 0190 row: OK %ld OBS %ld ERROS %ld%s\n",
            (int)falhou, (int)valido, ok, obs, erros, linha != NULL ? "" : " (no row)");
    fprintf(stderr, "erro.txt (%lu bytes):\n%.2000s\n", (unsigned long)(erro != NULL ? strlen(erro) : 0),
            erro != NULL ? erro : "");
  }
  free(log);
  free(erro);
  return certo ? 0 : 1;
}
