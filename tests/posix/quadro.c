/* A framework library, as hosts link one: loaded with its host, before
 * main, it sets up three ways of running the host's shutdown hooks at exit:
 * an atexit handler, the destructor of a static object (the __cxa_atexit
 * call below is what a C++ compiler makes of one in a shared library), and
 * an on_exit handler. All three are registered before the C start-up
 * registers the dynamic loader's own exit work, which runs the ELF
 * destructors: the first two run at this library's turn in it, after a
 * library linked before this one; the third, bound to no library, after
 * all of it. The host names the way that runs its hook. */
#include <stdlib.h>
#include <string.h>

extern void *__dso_handle;
int __cxa_atexit(void (*funcao)(void *), void *argumento, void *dso);

static void (*pelo_atexit)(void), (*pelo_destrutor)(void), (*pelo_on_exit)(void);

void Quadro_Gancho(const char *forma, void (*gancho)(void)) {
  if (strcmp(forma, "atexit") == 0) pelo_atexit = gancho;
  if (strcmp(forma, "destrutor") == 0) pelo_destrutor = gancho;
  if (strcmp(forma, "on_exit") == 0) pelo_on_exit = gancho;
}

static void roda_atexit(void) {
  if (pelo_atexit != NULL) pelo_atexit();
}

static void destroi_quadro(void *quadro) {
  (void)quadro;
  if (pelo_destrutor != NULL) pelo_destrutor();
}

static void roda_on_exit(int estado, void *argumento) {
  (void)estado, (void)argumento;
  if (pelo_on_exit != NULL) pelo_on_exit();
}

__attribute__((constructor)) static void carrega(void) {
  static char quadro;
  if (atexit(roda_atexit) != 0 || __cxa_atexit(destroi_quadro, &quadro, &__dso_handle) != 0 ||
      on_exit(roda_on_exit, NULL) != 0)
    abort();
}
