// What the exports do when memory runs out: each allocation that a whole
// generation makes is failed in turn, alone or with every later one of the
// same call, and what the generation leaves is compared with a run made
// without the failure. A call that answered 0 left what the run without
// the failure left, but for its own observation block at most; one that
// answered -1 left what a run without that call left, and one more
// rejection on its row.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "exports/quillbook.h"
#include "frame/geracao.h"
#include "frame/tabela_registros.h"
#include "tests/ajuda.h"
#include "tests/memoria.h"

namespace quillbook::teste {
namespace {

struct Passo {
  const char* codigo;  // the row it counts on; empty for a host's own line
  int32_t (*chamada)();
};

// A month of a small firm: lines with look-ups in every reference table,
// a rejected record, cut fields, a host's own line, several lines in one
// call (9900) and a rejected 9999 with its many errors.
const std::vector<Passo> Geracao_Realista = {
    {"0000",
     [] {
       return Registro0000("002", "0", "01/11/2026", "30/11/2026", "Comercial Exemplo Ltda", "11.222.333/0001-81", "",
                           "SP", "110042490114", "3550308", "", "", "A", "1");
     }},
    {"0001", [] { return Registro0001("0"); }},
    {"0005",
     [] {
       return Registro0005("Exemplo", "01310-100", "Avenida Paulista", "1000", "Sala 10", "Bela Vista", "1132000000",
                           "", "fiscal@exemplo.com.br");
     }},
    {"0015", [] { return Registro0015("XXX", "123"); }},
    {"0150",
     [] {
       return Registro0150("F002", "Atacadista Paulista Ltda", "1058", "61.585.865/0001-51", "", "", "3550308", "",
                           "Rua Florencio de Abreu", "200", "", "Centro");
     }},
    {"0190", [] { return Registro0190("  UNIDADES", "Unidade"); }},
    {"0200",
     [] {
       return Registro0200("NOTE14", "Computador portatil 14 polegadas", "7890000000019", "", "UN", "00", "84713012",
                           "", "84", "", "18,00");
     }},
    {"",
     [] {
       Trata_SPED("|0990|linha do sistema|");
       return 0;
     }},
    {"0990", [] { return Registro0990(); }},
    {"C001", [] { return RegistroC001("0"); }},
    {"C100",
     [] {
       return RegistroC100("0", "1", "F002", "55", "00", "1", "4521", "35261161585865000151550010000045211000045210",
                           "03/11/2026", "05/11/2026", "45000,00", "1", "0,00", "0,00", "45000,00", "1", "0,00", "0,00",
                           "0,00", "45000,00", "8100,00", "0,00", "0,00", "0,00", "742,50", "3420,00", "0,00", "0,00");
     }},
    {"C170",
     [] {
       return RegistroC170("1", "NOTE14", "", "10", "UN", "45000,00", "0,00", "0", "000", "1102", "", "45000,00",
                           "18,00", "8100,00", "0,00", "0,00", "0,00", "0", "", "", "0,00", "0,00", "0,00", "50",
                           "45000,00", "1,65", "", "", "742,50", "50", "45000,00", "7,60", "", "", "3420,00",
                           "1.1.3.01");
     }},
    {"C190",
     [] {
       return RegistroC190("000", "1102", "18,00", "45000,00", "45000,00", "8100,00", "0,00", "0,00", "0,00", "0,00");
     }},
    {"C990", [] { return RegistroC990(); }},
    {"E001", [] { return RegistroE001("0"); }},
    {"E100", [] { return RegistroE100("01/11/2026", "30/11/2026"); }},
    {"E990", [] { return RegistroE990(); }},
    {"9001", [] { return Registro9001("0"); }},
    {"9900", [] { return Registro9900(); }},
    {"9990", [] { return Registro9990(); }},
    {"9999", [] { return Registro9999(); }},
};

constexpr std::size_t Nenhum = std::string::npos;
constexpr std::size_t Inicio = Nenhum - 1;
constexpr std::size_t Fim = Nenhum - 2;

struct Contagem {
  int32_t ok, erros, obs;
  bool operator==(const Contagem&) const = default;
};

struct Resultado {
  std::vector<int32_t> respostas;
  std::vector<std::size_t> fim_erro;  // erro.txt's size after each call
  std::string sped, erro, log;
  std::vector<Contagem> contagens;  // before Finaliza_SPED
  std::size_t falho = Nenhum;       // the call the failure struck in
};

class Falta_Memoria : public Diretorios_Teste, public ::testing::WithParamInterface<bool> {
 protected:
  // The generation without the call at `sem`, the n-th allocation of its
  // calls failed (0: none); a start refused is made again.
  Resultado gera(std::size_t sem, long n, bool persiste) {
    Resultado r;
    for (const char* nome : {"sped.txt", "erro.txt", "log.txt"}) fs::remove(saida / nome);
    Falha_Alocacao(n, persiste);
    auto chama = [&](std::size_t passo, auto&& chamada) {
      Conta_Alocacoes(true);
      const auto resposta = chamada();
      Conta_Alocacoes(false);
      if (Alocacao_Falhou() && r.falho == Nenhum) {
        r.falho = passo;
        Desarma_Alocacao();
      }
      return resposta;
    };
    const std::string dir_saida = saida.string(), dir_entrada = entrada.string();
    if (chama(Inicio, [&] { return Inicia_SPED(dir_saida.c_str(), dir_entrada.c_str()); }) != 0) {
      EXPECT_EQ(r.falho, Inicio);
      EXPECT_EQ(inicia(), 0);
    }
    for (std::size_t i = 0; i < Geracao_Realista.size(); ++i) {
      if (i == sem) continue;
      const std::size_t sped_antes = le("sped.txt").size();
      int32_t resposta = chama(i, Geracao_Realista[i].chamada);
      if (*Geracao_Realista[i].codigo == '\0' && le("sped.txt").size() == sped_antes) resposta = -1;
      r.respostas.resize(i + 1);
      r.respostas[i] = resposta;
      r.fim_erro.resize(i + 1);
      r.fim_erro[i] = le("erro.txt").size();
    }
    r.sped = le("sped.txt");
    r.erro = le("erro.txt");
    for (const Info_Registro& linha : Tabela_Registros())
      r.contagens.push_back({linha.Qtd_OK, linha.Qtd_Erros, linha.Qtd_Obs});
    chama(Fim, [] {
      Finaliza_SPED();
      return 0;
    });
    r.log = le("log.txt");
    Desarma_Alocacao();
    EXPECT_FALSE(Estado().Iniciado);
    EXPECT_EQ(Estado().Linha.capacity(), std::string().capacity()) << "memory kept after the close";
    return r;
  }

  const Resultado& sem_o_passo(std::size_t passo) {
    auto achado = sem_.find(passo);
    if (achado == sem_.end()) achado = sem_.emplace(passo, gera(passo, 0, false)).first;
    return achado->second;
  }

  std::map<std::size_t, Resultado> sem_;
};

TEST_P(Falta_Memoria, EveryAllocationFailedLeavesNothingLostInventedOrCarriedOver) {
  const Resultado referencia = gera(Nenhum, 0, false);
  ASSERT_EQ(referencia.falho, Nenhum);
  ASSERT_EQ(referencia.respostas[3], -1);
  ASSERT_EQ(referencia.respostas.back(), -1);
  long n = 1;
  for (;; ++n) {
    const Resultado r = gera(Nenhum, n, GetParam());
    if (r.falho == Nenhum) break;
    const std::size_t f = r.falho;
    SCOPED_TRACE("allocation " + std::to_string(n) + " failed in " +
                 (f == Inicio ? "Inicia_SPED"
                  : f == Fim  ? "Finaliza_SPED"
                              : Geracao_Realista[f].codigo));
    const bool como_referencia = r.sped == referencia.sped && r.erro == referencia.erro &&
                                 r.contagens == referencia.contagens && r.log == referencia.log;
    if (como_referencia) {
      // A failure that the library could do without (a file's end left to
      // be measured again), or a rejection that was due anyway.
    } else if (f == Inicio || f == Fim) {
      EXPECT_EQ(r.sped, referencia.sped);
      EXPECT_EQ(r.erro, referencia.erro);
      EXPECT_EQ(r.contagens, referencia.contagens);
      EXPECT_EQ(f == Fim ? r.log : "", "") << "a log.txt neither whole nor absent";
    } else if (r.respostas[f] == 0) {
      // Its line counts; its observation block may be left out, whole.
      const std::size_t antes = f == 0 ? 0 : referencia.fim_erro[f - 1];
      EXPECT_EQ(r.sped, referencia.sped);
      EXPECT_EQ(r.erro, referencia.erro.substr(0, antes) + referencia.erro.substr(referencia.fim_erro[f]));
      EXPECT_EQ(r.contagens, referencia.contagens);
      EXPECT_EQ(r.log, referencia.log);
    } else {
      const Resultado& sem = sem_o_passo(f);
      EXPECT_EQ(r.sped, sem.sped);
      EXPECT_EQ(r.erro, sem.erro);
      std::vector<Contagem> esperadas = sem.contagens;
      if (*Geracao_Realista[f].codigo != '\0')
        ++esperadas[static_cast<std::size_t>(Localiza_Registro(Geracao_Realista[f].codigo))].erros;
      EXPECT_EQ(r.contagens, esperadas);
    }
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    if (HasFailure()) break;  // the first point that goes wrong tells enough
  }
  EXPECT_GT(n, 100) << "the generation made fewer allocations than expected: did the failures reach the library?";
}

INSTANTIATE_TEST_SUITE_P(Memoria, Falta_Memoria, ::testing::Values(false, true),
                         [](const auto& caso) { return caso.param ? "ForTheRestOfTheCall" : "Once"; });

}  // namespace
}  // namespace quillbook::teste
