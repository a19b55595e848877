/* A host that hands Finaliza_SPED to its framework library (posix/quadro.c)
 * as a shutdown hook, which the framework runs after main has returned,
 * after the library's ELF destructor. A generation writes a few records
 * and main returns without closing it: the hook writes log.txt, which the
 * caller checks.
 *
 *   gancho_do_quadro atexit|destrutor|carga OUTPUT_DIR TABLES_DIR LIBRARY
 *
 * "atexit" and "destrutor" name the framework's way of running the hook,
 * the library linked with the host before the framework. "carga" loads
 * the library by dlopen, and never unloads it: finalized after the
 * framework, it is reached by the framework's on_exit handler, which runs
 * after every library's ELF destructor. The same source
 * makes both hosts: the library is reached by dlopen, which, linked, only
 * finds it. */
#include <dlfcn.h>
#include <stdint.h>
#include <string.h>

void Quadro_Gancho(const char *forma, void (*gancho)(void));

int main(int argc, char **argv) {
  if (argc != 5) return 2;
  const int carga = strcmp(argv[1], "carga") == 0;
  /* Loaded already when linked, not yet otherwise: else nothing is tested. */
  if ((dlopen(argv[4], RTLD_NOW | RTLD_NOLOAD) == NULL) != carga) return 2;
  void *biblioteca = dlopen(argv[4], RTLD_NOW);
  if (biblioteca == NULL) return 1;
  int32_t (*inicia)(const char *, const char *), (*c001)(const char *), (*c990)(void), (*d001)(const char *);
  void (*finaliza)(void);
  /* POSIX's way to take a function from the address dlsym gives. */
  *(void **)&inicia = dlsym(biblioteca, "Inicia_SPED");
  *(void **)&c001 = dlsym(biblioteca, "RegistroC001");
  *(void **)&c990 = dlsym(biblioteca, "RegistroC990");
  *(void **)&d001 = dlsym(biblioteca, "RegistroD001");
  *(void **)&finaliza = dlsym(biblioteca, "Finaliza_SPED");
  if (!inicia || !c001 || !c990 || !d001 || !finaliza) return 1;
  Quadro_Gancho(carga ? "on_exit" : argv[1], finaliza);
  if (inicia(argv[2], argv[3]) != 0) return 1;
  /* Lines to every file: sped.txt, and erro.txt for a rejected one. */
  if (c001("1") != 0 || c990() != 0 || d001("x") != -1) return 1;
  return 0;
}
