// Block 9: the 9900 counts, 9990, and the file tests of 9999.
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "exports/quillbook.h"
#include "frame/tabela_registros.h"
#include "platform/arquivos.h"
#include "platform/mensagem.h"
#include "records/bloco9.h"
#include "tests/registros_ajuda.h"

namespace quillbook::teste {
namespace {

// Fixture for the block 9 tests; its obrigatorios writes enough of a file for 9900, 9990 and 9999
// to have real records to count.
class Bloco9 : public Registros_Teste {
 protected:
  // Every mandatory record but those of block 9 after 9001.
  void obrigatorios() const {
    // abre_arquivo writes 0000 and 0001; the 9900 list in
    // Totals9900ListTypesInLayoutOrderThenThemselves shows each once after it.
    abre_arquivo();
    ASSERT_EQ(Registro0005("", "01310100", "", "", "", "", "", "", ""), 0);
    ASSERT_EQ(Registro0990(), 0);
    // Each opener runs in the same order as its closer on the next line, so every block is opened
    // before any block is closed.
    for (auto abre : {RegistroC001, RegistroD001, RegistroE001, RegistroH001, Registro1001}) ASSERT_EQ(abre("1"), 0);
    for (auto encerra : {RegistroC990, RegistroD990, RegistroE990, RegistroH990, Registro1990}) ASSERT_EQ(encerra(), 0);
    // 9001 is written last, so the caller goes straight on to 9900.
    ASSERT_EQ(Registro9001("0"), 0);
  }
};

// Four lines are written first: 0000 and 0001 from abre_arquivo, then 9001 and 0990, yet the 9900
// list comes out in layout order, with 0990 before 9001.
TEST_F(Bloco9, Totals9900ListTypesInLayoutOrderThenThemselves) {
  abre_arquivo();
  ASSERT_EQ(Registro9001("0"), 0);
  ASSERT_EQ(Registro0990(), 0);
  Chamada c = chama([] { return Registro9900(); });
  EXPECT_EQ(c.resultado, 0);
  // The 9900 line for 9900 reads 7 because the list counts its own seven lines; 9990 and 9999 get
  // 1 each before they are written.
  EXPECT_EQ(c.sped, linhas({"|9900|0000|1|", "|9900|0001|1|", "|9900|0990|1|", "|9900|9001|1|", "|9900|9900|7|",
                            "|9900|9990|1|", "|9900|9999|1|"}));
  EXPECT_EQ(c.erro, "");
  EXPECT_EQ(Linha_Registro("9900").Qtd_OK, 6);
  // 9990 counts the lines of block 9: one 9001, seven 9900 lines, 9990 itself and the 9999 still
  // to come, 1 + 7 + 1 + 1 = 10.
  EXPECT_EQ(chama([] { return Registro9990(); }).sped, linhas({"|9990|10|"}));
}

TEST_F(Bloco9, Totals9900WithNothingWrittenHoldOnlyTheFixedLines) {
  // With no record written, the list holds only the lines for 9900, 9990 and 9999.
  EXPECT_EQ(chama([] { return Registro9900(); }).sped, linhas({"|9900|9900|2|", "|9900|9990|1|", "|9900|9999|1|"}));
  EXPECT_EQ(Linha_Registro("9900").Qtd_OK, 1);
}

TEST_F(Bloco9, Totals9900CountOnlyAcceptedLines) {
  for (int i = 0; i < 12; ++i) ASSERT_EQ(Registro0015("SP", ""), 0);
  // XX is not a valid UF, so these three calls answer -1, and the 9900 count below must leave them
  // out.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(Registro0015("XX", ""), -1);
  // 0015 is the first type in layout order here, so its line opens the list; "|9900|0015|12|" is
  // 14 characters plus the \r, which makes 15.
  EXPECT_EQ(chama([] { return Registro9900(); }).sped.substr(0, 15), "|9900|0015|12|\r");
}

// The second walk finds row 9900 above 0 and raises it once more.
TEST_F(Bloco9, Totals9900CalledTwiceWriteASecondSet) {
  ASSERT_EQ(Registro9900(), 0);
  // A second list is written with 9900 at 4: the earlier call's two lines plus this call's two.
  EXPECT_EQ(chama([] { return Registro9900(); }).sped, linhas({"|9900|9900|4|", "|9900|9990|1|", "|9900|9999|1|"}));
}

// The opener E001 alone is not enough; 9999 checks the parent/child pairs and refuses because no
// E100 follows it.
TEST_F(Bloco9, FileWithOnlyMandatoryRecordsLacksE100UnderE001) {
  obrigatorios();
  ASSERT_EQ(Registro9900(), 0);
  ASSERT_EQ(Registro9990(), 0);
  Chamada c = chama([] { return Registro9999(); });
  EXPECT_EQ(c.resultado, -1);
  // The text up to the first blank line is 9999's field log. There are 15 lines from obrigatorios,
  // 18 lines of 9900 (15 types plus 3 fixed), then 9990 and 9999: 15 + 18 + 1 + 1 = 35.
  EXPECT_EQ(c.erro.substr(0, c.erro.find("\r\n\r\n") + 4),
            linhas({"", "\tQuantidade total de linhas do arquivo digital:\t35 -> 35|", ""}));
  EXPECT_EQ(erros(c), linhas({"\tErro(s) do Registro:",
                              "\t  -0Deve haver 1 ou mais RegistrosE100 para cada RegistroE001 - "
                              "Total de RegistrosE001 = 1 - Total de RegistrosE100 = 0"}));
}

TEST_F(Bloco9, ClosingLineCountsTheWholeFileOnceEveryTestPasses) {
  obrigatorios();
  // One E100 with its E110 meets the pair rules that failed in the test above.
  ASSERT_EQ(RegistroE100("01/11/2026", "30/11/2026"), 0);
  ASSERT_EQ(RegistroE110("", "", "", "", "", "", "", "", "", "", "", "", "", ""), 0);
  ASSERT_EQ(Registro9900(), 0);
  ASSERT_EQ(Registro9990(), 0);
  Chamada c = chama([] { return Registro9999(); });
  EXPECT_EQ(c.resultado, 0);
  const std::string sped = le("sped.txt");
  // The count is taken after 9999 is written, so the figure in the 9999 line includes the 9999
  // line itself.
  const auto linhas_no_arquivo = std::count(sped.begin(), sped.end(), '\n');
  EXPECT_EQ(c.sped, "|9999|" + std::to_string(linhas_no_arquivo) + "|\r\n");
  // Once a 9999 has been accepted, a second call is refused and logs the uniqueness error.
  EXPECT_EQ(Registro9999(), -1);
  EXPECT_NE(le("erro.txt")
                .find("\t  -1   Só deve haver 1(um) Registro9999 no arquivo do SPED : Função Registro9999 chamada "
                      "mais de 1(uma) vez\r\n"),
            std::string::npos);
}

TEST_F(Bloco9, MissingMandatoryTypesCarryTheirRowPlusOne) {
  // With nothing written at all, every mandatory type is reported missing, each under its own
  // fixed negative number.
  Chamada c = chama([] { return Registro9999(); });
  std::string esperado = "\tErro(s) do Registro:\r\n";
  for (const char* linha :
       {"-2 Registro 0000", "-3 Registro 0001", "-4 Registro 0005", "-17 Registro 0990", "-18 Registro C001",
        "-71 Registro C990", "-72 Registro D001", "-108 Registro D990", "-109 Registro E001", "-127 Registro E990",
        "-128 Registro H001", "-131 Registro H990", "-132 Registro 1001", "-148 Registro 1990", "-149 Registro 9001",
        "-150 Registro 9900", "-151 Registro 9990"})
    esperado +=
        "\t  " + std::string(linha) + " obrigatório : O arquivo deve conter pelo menos 1 registro deste tipo\r\n";
  EXPECT_EQ(erros(c), esperado);
}

TEST_F(Bloco9, PairsOfOneChildNeedEqualCounts) {
  obrigatorios();
  ASSERT_EQ(Registro9900(), 0);
  ASSERT_EQ(Registro9990(), 0);
  // Two E100 records with one E110 break the one-child rule, which wants equal counts of parent
  // and child.
  for (int i = 0; i < 2; ++i) ASSERT_EQ(RegistroE100("01/11/2026", "30/11/2026"), 0);
  ASSERT_EQ(RegistroE110("", "", "", "", "", "", "", "", "", "", "", "", "", ""), 0);
  EXPECT_EQ(erros(chama([] { return Registro9999(); })),
            linhas({"\tErro(s) do Registro:",
                    "\t  -0Deve haver 1 RegistroE110 para cada RegistroE100 - Total de "
                    "RegistrosE100 = 2 - Total de RegistrosE110 = 1"}));
  // A refused 9999 does not use up the single 9999 allowed, so once the counts match, the next
  // call is accepted.
  ASSERT_EQ(RegistroE110("", "", "", "", "", "", "", "", "", "", "", "", "", ""), 0);
  EXPECT_EQ(Registro9999(), 0);
}

TEST_F(Bloco9, PairErrorsAreNumberedFromZeroBesideTheOtherNumberings) {
  abre_arquivo();
  // A 0150 without a 0175 and a 0200 without a 0220 give two pair errors. They are numbered -0 and
  // -1 in call order, while the mandatory-type error for 0005 keeps its -4.
  ASSERT_EQ(Registro0150("A", "", "1058", "11222333000181", "", "", "3550308", "", "", "", "", ""), 0);
  ASSERT_EQ(Registro0200("I", "", "", "", "", "00", "", "", "", "", ""), 0);
  Chamada c = chama([] { return Registro9999(); });
  const std::string e = erros(c);
  EXPECT_NE(
      e.find("\t  -0Deve haver 1 ou mais Registros0175 para cada Registro0150 - Total de Registros0150 = 1 - Total "
             "de Registros0175 = 0\r\n\t  -1Deve haver 1 ou mais Registros0220 para cada Registro0200 - Total de "
             "Registros0200 = 1 - Total de Registros0220 = 0\r\n"),
      std::string::npos);
  EXPECT_NE(e.find("\t  -4 Registro 0005 obrigatório"), std::string::npos);
}

// A whole file, call by call, for the generations whose writes fail.
struct Chamada_Arquivo {
  // Record code, used to name failing calls and to decide whether a call is made again.
  const char* codigo;
  std::function<int32_t()> registro;
};

// The position of each entry is the index that the failure tests pass to `antes`: 3 is 0150, 5 and
// 6 are the two 0190, 7 is 0990, 21 is 9900, 22 is 9990 and 23 is 9999.
std::vector<Chamada_Arquivo> arquivo_completo() {
  return {
      {"0000",
       [] {
         return Registro0000("002", "0", "01/11/2026", "30/11/2026", "Empresa", "11222333000181", "", "SP", "",
                             "3550308", "", "", "A", "1");
       }},
      {"0001", [] { return Registro0001("0"); }},
      {"0005", [] { return Registro0005("", "01310100", "", "", "", "", "", "", ""); }},
      {"0150",
       [] {
         return Registro0150("F001", "Fornecedor", "1058", "11222333000181", "", "", "3550308", "", "Rua da Praia", "1",
                             "", "Centro");
       }},
      {"0175", [] { return Registro0175("10/11/2026", "03", "Antigo"); }},
      {"0190", [] { return Registro0190("UN", "Unidade"); }},
      {"0190", [] { return Registro0190("CX", "Caixa"); }},
      {"0990", [] { return Registro0990(); }},
      {"C001", [] { return RegistroC001("1"); }},
      {"C990", [] { return RegistroC990(); }},
      {"D001", [] { return RegistroD001("1"); }},
      {"D990", [] { return RegistroD990(); }},
      {"E001", [] { return RegistroE001("0"); }},
      {"E100", [] { return RegistroE100("01/11/2026", "30/11/2026"); }},
      {"E110", [] { return RegistroE110("", "", "", "", "", "", "", "", "", "", "", "", "", ""); }},
      {"E990", [] { return RegistroE990(); }},
      {"H001", [] { return RegistroH001("1"); }},
      {"H990", [] { return RegistroH990(); }},
      {"1001", [] { return Registro1001("1"); }},
      {"1990", [] { return Registro1990(); }},
      {"9001", [] { return Registro9001("0"); }},
      {"9900", [] { return Registro9900(); }},
      {"9990", [] { return Registro9990(); }},
      {"9999", [] { return Registro9999(); }},
  };
}

// The closing records' figures against the lines that are in the file:
// every line whole, each block's closer, each 9900 count, 9990 and 9999.
void confere_contagens(const std::string& sped) {
  std::vector<std::vector<std::string>> linhas;
  std::map<std::string, long> por_tipo;
  std::map<char, long> por_bloco;
  // fim is set by find before it is used; each step skips the two bytes of "\r\n", so a last line
  // without one stops the check as a torn line.
  for (std::size_t inicio = 0, fim; inicio < sped.size(); inicio = fim + 2) {
    fim = sped.find("\r\n", inicio);
    ASSERT_NE(fim, std::string::npos) << "torn last line: " << sped.substr(inicio);
    const std::string linha = sped.substr(inicio, fim - inicio);
    // A whole line opens and closes with '|' and has a bar at index 5, so the type field is
    // exactly four characters.
    ASSERT_TRUE(linha.size() >= 6 && linha.front() == '|' && linha.back() == '|' && linha[5] == '|') << linha;
    std::vector<std::string> campos;
    // Dropping the first bar makes the type field campos[0]. getline yields no empty field after
    // the last bar, so "|9900|0190|1|" gives {"9900", "0190", "1"}.
    std::stringstream leitura(linha.substr(1));
    for (std::string campo; std::getline(leitura, campo, '|');) campos.push_back(campo);
    linhas.push_back(campos);
    ++por_tipo[campos[0]];
    // Blocks are keyed by the first character of the type, so '9' gathers 9001, every 9900 line,
    // 9990 and 9999.
    ++por_bloco[campos[0][0]];
  }
  long fechamentos = 0;
  for (const auto& campos : linhas) {
    const std::string& tipo = campos[0];
    // Only lines that carry a figure are checked: the 9900 list, 9999, and every X990 closer, 9990
    // among them.
    const bool conta = tipo == "9900" || tipo == "9999" || tipo.substr(1) == "990";
    if (!conta) continue;
    // The field count is checked before std::stol reads a field that might not be there.
    ASSERT_GE(campos.size(), tipo == "9900" ? 3u : 2u) << tipo;
    SCOPED_TRACE(tipo + "|" + campos[1]);
    // 9900's third field must equal the number of lines of the type named in its second field,
    // 9999 must equal all lines, and a closer must equal the lines of its block.
    if (tipo == "9900")
      EXPECT_EQ(std::stol(campos[2]), por_tipo[campos[1]]);
    else if (tipo == "9999")
      EXPECT_EQ(std::stol(campos[1]), static_cast<long>(linhas.size()));
    else
      EXPECT_EQ(std::stol(campos[1]), por_bloco[tipo[0]]);
    ++fechamentos;
  }
  // The six block closers, 9990, 9999 and every 9900 line were checked.
  EXPECT_EQ(fechamentos, 8 + por_tipo["9900"]);
}

// Fixture that runs arquivo_completo through escreve, with hooks to arm failures and to choose
// which refused calls are made again.
class Arquivo_Com_Falhas : public Bloco9 {
 protected:
  // Writes the whole file; before each call `antes` may arm a failure, and
  // a call that answers -1 is made again when `refaz` says so. Returns the
  // codes of the calls that answered -1 the first time.
  std::vector<std::string> escreve(const std::function<void(std::size_t)>& antes,
                                   const std::function<bool(const std::string&)>& refaz) {
    std::vector<std::string> falhas;
    const auto chamadas = arquivo_completo();
    for (std::size_t i = 0; i < chamadas.size(); ++i) {
      antes(i);
      const int32_t resultado = chamadas[i].registro();
      // Failures are disarmed right after each call, so one armed for call i reaches neither the
      // retry nor the calls that follow.
      platform::Desarma_Falhas();
      if (resultado == 0) continue;
      falhas.emplace_back(chamadas[i].codigo);
      if (refaz(chamadas[i].codigo)) {
        // A retry runs with nothing armed and must be accepted.
        EXPECT_EQ(chamadas[i].registro(), 0) << chamadas[i].codigo;
      }
    }
    return falhas;
  }
};

// Writes that fail part-way, some calls made again and some not: whatever
// is in the file, the closing records count it exactly.
TEST_F(Arquivo_Com_Falhas, WritesFailingPartWayLeaveExactFigures) {
  // clang-format off
  const std::map<std::size_t, std::pair<int, std::size_t>> falhas = {
      {3, {1, 9}},   // 0150, made again
      {6, {1, 3}},   // the second 0190, not made again
      {7, {1, 1}},   // 0990, made again
      {9, {1, 5}},   // C990, made again
      {14, {1, 20}}, // E110, made again
      {21, {1, 40}}, // 9900, in the line of 0005
      {22, {1, 2}},  // 9990, made again
      {23, {1, 6}},  // 9999, made again: its own line failed, it answered -1
  };
  // clang-format on
  const auto respostas = escreve(
      [&](std::size_t i) {
        // Only the indices in the map get a failure; the pair goes to Falha_Na_Escrita unchanged.
        if (auto f = falhas.find(i); f != falhas.end()) platform::Falha_Na_Escrita(f->second.first, f->second.second);
      },
      [](const std::string& codigo) { return codigo != "0190"; });
  // Every armed call answered -1 once, and only those calls, each with one write-failure message.
  EXPECT_EQ(respostas, (std::vector<std::string>{"0150", "0190", "0990", "C990", "E110", "9900", "9990", "9999"}));
  EXPECT_EQ(mensagens, std::vector<std::string>(8, falha_escrita("sped.txt")));
  const std::string sped = le("sped.txt");
  confere_contagens(sped);
  // The second 0190 (CX) was never made again, so it is absent from the file, and 9900 counts the
  // single 0190 that was written.
  EXPECT_EQ(sped.find("|0190|CX|"), std::string::npos);
  EXPECT_NE(sped.find("|9900|0190|1|"), std::string::npos);
  EXPECT_EQ(Linha_Registro("0190").Qtd_Erros, 1);
  EXPECT_EQ(Linha_Registro("9999").Qtd_OK, 1);
}

// 9900's list goes in one append, all or nothing: wherever its write
// fails, or its close, the call answers -1 with one message and leaves
// sped.txt and the counts as they were, and a second call writes one list
// that the closing records count exactly.
TEST_F(Arquivo_Com_Falhas, List9900FailingAnywhereLeavesNothingAndCanBeMadeAgain) {
  // Index of the 9900 call in arquivo_completo.
  const std::size_t lista_9900 = 21;
  // A clean run with nothing armed gives the file that every case must match byte for byte.
  escreve([](std::size_t) {}, [](const std::string&) { return false; });
  const std::string inteira = le("sped.txt");
  const std::string lista = inteira.substr(inteira.find("|9900|"), inteira.find("|9990|") - inteira.find("|9900|"));
  struct Caso {
    std::size_t apos_bytes;  // 0: the file cannot be opened
    bool fechamento;         // the close fails after every byte went in
  };
  // The write fails at opening, after one byte, three bytes into the |9900|9990| line, or one byte
  // short of the end; in the last case it is the close that fails.
  const Caso casos[] = {
      {0, false}, {1, false}, {lista.find("|9900|9990|") + 3, false}, {lista.size() - 1, false}, {0, true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::Message() << caso.apos_bytes << (caso.fechamento ? " close" : ""));
    // Each case starts a fresh generation, so the counts and sped.txt from the previous case do
    // not carry over.
    TearDown();
    SetUp();
    mensagens.clear();
    std::string antes;
    const auto respostas = escreve(
        [&](std::size_t i) {
          if (i != lista_9900) return;
          // Snapshot taken just before the 9900 call, for the refaz callback to compare against.
          antes = le("sped.txt");
          if (caso.fechamento)
            platform::Falha_No_Fechamento(1);
          else
            platform::Falha_Na_Escrita(1, caso.apos_bytes);
        },
        [&](const std::string&) {
          // Checked before the retry: the failed list must have left the file and the 9900 count
          // untouched. Returning true then makes the call again.
          EXPECT_EQ(le("sped.txt"), antes);
          EXPECT_EQ(Linha_Registro("9900").Qtd_OK, 0);
          return true;
        });
    EXPECT_EQ(respostas, std::vector<std::string>{"9900"});
    EXPECT_EQ(mensagens, std::vector<std::string>{falha_escrita("sped.txt")});
    const std::string sped = le("sped.txt");
    EXPECT_EQ(sped, inteira);
    confere_contagens(sped);
  }
}

// The output folder goes away for some calls and comes back with what it
// held: the calls in between answer -1, and the file is counted exactly.
TEST_F(Arquivo_Com_Falhas, OutputFolderGoneForAWhile) {
  const fs::path fora = raiz / "fora";
  const auto respostas = escreve(
      [&](std::size_t i) {
        // The folder is moved away before the first 0190 and restored before 0990, so both 0190
        // calls fail and every later call succeeds.
        if (i == 5) fs::rename(saida, fora);
        if (i == 7) fs::rename(fora, saida);
      },
      [](const std::string&) { return false; });
  EXPECT_EQ(respostas, (std::vector<std::string>{"0190", "0190"}));
  EXPECT_EQ(mensagens, std::vector<std::string>(2, falha_escrita("sped.txt")));
  confere_contagens(le("sped.txt"));
  EXPECT_EQ(Linha_Registro("0190").Qtd_Erros, 2);
}

// Read-only (unchangeable for root) for one call: the folder and the file.
TEST_F(Arquivo_Com_Falhas, ReadOnlyOutputForAWhile) {
  bool protegido = true;
  const auto respostas = escreve(
      [&](std::size_t i) {
        // The file is protected first, and the folder only if that worked; protegido records
        // whether both took effect.
        if (i == 6) protegido = protege(saida / "sped.txt") && protege(saida);
        if (i == 7) {
          libera(saida);
          libera(saida / "sped.txt");
        }
      },
      [](const std::string&) { return false; });
  // The skip comes after the run, so the results are checked only when protection really blocked
  // the write.
  if (!protegido) GTEST_SKIP() << "the file system cannot protect files";
  EXPECT_EQ(respostas, std::vector<std::string>{"0190"});
  EXPECT_EQ(mensagens, std::vector<std::string>{falha_escrita("sped.txt")});
  const std::string sped = le("sped.txt");
  confere_contagens(sped);
  // Only the first 0190 reached the file, so its 9900 figure is 1.
  EXPECT_NE(sped.find("|9900|0190|1|"), std::string::npos);
}

// A sped.txt that leads to a full device takes nothing: no record is
// written and none is counted, down to 9999 finding every mandatory type
// missing.
TEST_F(Arquivo_Com_Falhas, SpedLeadingToAFullDevice) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // With sped.txt linked to /dev/full, every write to it fails, so all 24 calls answer -1.
  fs::create_symlink("/dev/full", saida / "sped.txt");
  const auto respostas = escreve([](std::size_t) {}, [](const std::string&) { return false; });
  EXPECT_EQ(respostas.size(), arquivo_completo().size());
  for (const auto& linha : Tabela_Registros()) EXPECT_EQ(linha.Qtd_OK, 0) << linha.Codigo;
  EXPECT_EQ(Linha_Registro("0190").Qtd_Erros, 2);
  // erro.txt is a different file and still takes writes, so 9999's report of the missing 9900 is
  // there.
  EXPECT_NE(le("erro.txt").find("\t  -150 Registro 9900 obrigatório"), std::string::npos);
}

TEST(Pares_Pai_Filho, HoldEightyPairsOfKnownTypes) {
  // The table is filled before Localiza_Registro looks codes up in it.
  Preenche_Tabela();
  std::set<std::pair<std::string, std::string>> distintos;
  int um = 0;
  for (const auto& par : Pares_Pai_Filho) {
    EXPECT_NE(Localiza_Registro(par.pai), 0) << par.pai;
    EXPECT_NE(Localiza_Registro(par.filho), 0) << par.filho;
    // Building a set drops repeats, so the count below is of distinct parent/child pairs.
    distintos.insert({par.pai, par.filho});
    um += par.regra == Filhos::Um;
  }
  EXPECT_EQ(distintos.size(), 80u);
  // Of those pairs, 14 follow the one-child rule that PairsOfOneChildNeedEqualCounts exercises.
  EXPECT_EQ(um, 14);
}

}  // namespace
}  // namespace quillbook::teste
